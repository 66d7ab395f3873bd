# The two set-up commands: `make run` and `make test`. Both install what is missing, then build:
# `make run` the two programs alone, `make test` everything. They share one build folder.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
DESTDIR ?=

RUN_OPTIONS = -DSCENOVA_TESTS=OFF -DSCENOVA_BENCH=OFF
TEST_OPTIONS = -DSCENOVA_TESTS=ON -DSCENOVA_BENCH=ON
# A desktop sees an installed MIME type once the database under PREFIX is rebuilt; under DESTDIR that
# is left to the package, as its own install trigger does it.
UPDATE_MIME = @if [ -z "$(DESTDIR)" ] && [ -d "$(PREFIX)/share/mime/packages" ] && \
	  command -v update-mime-database >/dev/null; then update-mime-database "$(PREFIX)/share/mime"; fi

.PHONY: all setup setup-run configure build programs run test install uninstall clean sanitize-configure \
	test-sanitize fuzz-build fuzz web serve

all: build

setup:
	@scripts/setup.sh test

setup-run:
	@scripts/setup.sh run

# Everything: the programs, the suite, the benchmarks.
configure: setup
	cmake -S . -B $(BUILD) $(TEST_OPTIONS) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The two programs alone. A new build folder is configured without the suite and the benchmarks (their
# packages are not needed); one that `make test` configured keeps its options, so the suite stays runnable.
programs: setup-run
	@if [ -f $(BUILD)/CMakeCache.txt ]; then cmake -S . -B $(BUILD) $(CMAKE_FLAGS); \
	else cmake -S . -B $(BUILD) $(RUN_OPTIONS) $(CMAKE_FLAGS); fi
	cmake --build $(BUILD) -j $(JOBS) --target programs

run: programs
	@scripts/run_examples.sh $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The web page in $(BUILD)/web (the WebAssembly module and the page's files), and a local server for it.
web: configure
	cmake --build $(BUILD) -j $(JOBS) --target web

serve: web
	@echo "Serving $(BUILD)/web on http://localhost:8000/ (Ctrl-C ends it)"
	cd $(BUILD)/web && python3 -m http.server 8000 --bind 127.0.0.1

# Both programs (stripped, as packages install them) and their manual pages, the MIME type of RIPscrip
# files and the file managers' thumbnailer, under PREFIX (and DESTDIR, for packaging).
install: programs
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip
	$(UPDATE_MIME)

# Every file that the last install from BUILD put in place, as its install_manifest.txt lists them.
uninstall:
	cmake -DMANIFEST="$(BUILD)/install_manifest.txt" -DPREFIX="$(PREFIX)" -DDESTDIR="$(DESTDIR)" \
	  -P cmake/uninstall.cmake
	$(UPDATE_MIME)

clean:
	rm -rf $(BUILD)

# Every font from its sources: the glyph files in viewer/graphics/fonts/tools/overrides, fitted to the
# art corpus (SCENOVA_SHARED_DIR, else ../shared) by the Python tools, then the data the build makes
# from them. Not needed to build: the fitted files are committed. A second build goes in BUILD/fonts-bare.
.PHONY: fonts
fonts: programs
	JOBS=$(JOBS) viewer/graphics/fonts/tools/make_fonts.sh $(BUILD)

# The second build, with clang: AddressSanitizer and UndefinedBehaviorSanitizer everywhere, the suite
# (no benchmarks) and the libFuzzer builds of the fuzz targets, so that one build serves both checks.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_OPTIONS = -DSCENOVA_SANITIZE=ON -DSCENOVA_FUZZ=ON -DSCENOVA_TESTS=ON -DSCENOVA_BENCH=OFF

sanitize-configure: setup
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) $(SANITIZE_OPTIONS) $(CMAKE_FLAGS)

# The whole suite again under the sanitizers, leaks checked, but for the tests labelled slow
# (`make test` runs those). The window tests run here without the leak checker
# (tests/cmake/viewer.cmake): the system libraries SDL loads for a window keep blocks to the end
# that no suppression can name.
test-sanitize: sanitize-configure
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS) -LE slow

# A short run of each fuzz target, from the same build.
FUZZ_SECONDS ?= 60
fuzz-build: sanitize-configure
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	fuzz/run_fuzzers.sh $(SANITIZE_BUILD) $(FUZZ_SECONDS)
