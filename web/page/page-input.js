// What the page reads from its input: the view the address names, which files are icons, and the
// message a file gets before it is drawn (empty, not a script, large).
export const kLargeBytes = 4 * 1024 * 1024;
const kBauds = [0, 2400, 9600, 14400, 28800];

// #src=URL&baud=N&extended=0|1&scale=1&bare; a setting not given is null.
export function readView(hash) {
  const params = new URLSearchParams(hash.replace(/^#/, ''));
  const baud = params.has('baud') ? Number(params.get('baud')) : null;
  const extended = params.get('extended');
  const scale = params.get('scale');
  return {
    src: params.get('src') || null,
    baud: baud !== null && kBauds.includes(baud) ? baud : null,
    extended: extended === '0' ? false : extended === '1' ? true : null,
    scale: scale === null ? null : Number(scale),
    bare: params.has('bare'),
  };
}

// Icon files that scripts name: the core looks for them by name, so they are never shown.
export function isIconName(name) {
  return /\.(icn|hic)$/i.test(name);
}

function hasCommand(bytes) {
  for (let i = 0; i + 1 < bytes.length; ++i) if (bytes[i] === 0x21 && bytes[i + 1] === 0x7c) return true;  // !|
  return false;
}

function megabytes(size) {
  return `${(size / (1024 * 1024)).toFixed(1)} MB`;
}

// { text, isError, skip (nothing to draw), large (drawn with a Stop button) }.
export function checkInput(name, buffer) {
  const bytes = new Uint8Array(buffer);
  if (bytes.length === 0) return { text: `${name} is empty: there is nothing to draw.`, isError: true, skip: true };
  const large = bytes.length > kLargeBytes;
  if (!hasCommand(bytes))
    return { text: `${name} is not a RIPscrip file: it holds no command (no “!|”). Its text is drawn as the terminal showed it.`,
      isError: true, large };
  if (large) return { text: `${name} is large (${megabytes(bytes.length)}): drawing it may take a while; Stop ends it.`, isError: false, large };
  return { text: '', isError: false };
}
