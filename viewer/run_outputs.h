// The outputs of a run, assembled from the options in one place: the frame sinks the pictures go
// to and the source the keys come from.
#pragma once

#include <memory>
#include <ostream>

#include "viewer/app/found_files.h"
#include "viewer/app/wall_clock.h"
#include "viewer/command_line.h"
#include "viewer/output/key_source.h"
#include "viewer/output/sink_list.h"
#include "viewer/render/render.h"

namespace scenova {

// The window or the terminal (both frames and keys), or picture files and no waiting. An output
// that fails to write says so through anyFailed().
struct RunOutputs {
  std::unique_ptr<SinkList> frames;  // null when an output cannot be opened (the reason is on errors)
  std::unique_ptr<KeySource> ownKeys;
  KeySource* keys = nullptr;
};

// --png and --gif write files (the PNG names planned over every found name); otherwise --term
// shows the pictures in the terminal, else the window (paced by the clock at --baud).
RunOutputs assembleOutputs(const Options& options, const FoundFiles& found, const Renderer& renderer,
                           const WallClock& clock, std::ostream& errors);

}  // namespace scenova
