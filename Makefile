# The two set-up commands: `make run` and `make test`. Both install what is missing, then build.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all setup configure build run test clean test-sanitize fuzz-build fuzz

all: build

setup:
	@scripts/setup.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: setup $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run_examples.sh $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, in its own build.
SANITIZE_BUILD ?= build-sanitize
# The window tests run here without the leak checker (tests/cmake/viewer.cmake): the system
# libraries SDL loads for a window keep blocks to the end that no suppression can name.
test-sanitize:
	$(MAKE) build BUILD=$(SANITIZE_BUILD) CMAKE_FLAGS="-DSCENOVA_SANITIZE=ON $(CMAKE_FLAGS)"
	cd $(SANITIZE_BUILD) && LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

# libFuzzer builds of the fuzz targets (clang), and a short run of each.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
$(FUZZ_BUILD)/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DSCENOVA_FUZZ=ON -DSCENOVA_SANITIZE=ON

fuzz-build: setup $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)
