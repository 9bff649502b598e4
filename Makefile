# Thin wrapper over CMake. `make run` builds and starts Kestrune;
# `make test` builds and runs the whole suite headless.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 20

.PHONY: deps configure build run test bench fuzz format format-check install clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/src/kestrune

# The format check and the fuzzers run first so that ctest's summary is the
# last thing printed.
test: build
	@$(MAKE) --no-print-directory format-check
	@$(MAKE) --no-print-directory fuzz
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

# Checks against a spawn of xdg-mime, start-up against a bare Qt tray
# program, the idle program's wake-ups and its memory, on a fixture desktop
# under Xvfb; prints the figures and the goals met, fails when one is not.
# Takes about four minutes (KESTRUNE_BENCH_IDLE_SECONDS sets the idle part;
# KESTRUNE_BENCH_ONLY=checks, start or idle runs that part alone).
bench: build
	@cmake --build $(BUILD_DIR) --target kestrune_bench
	@$(BUILD_DIR)/bench/kestrune_bench --gtest_brief=1

# The fuzz targets, built with clang in a build of their own and run for a
# bounded time each.
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRUNE_BUILD_FUZZERS=ON >/dev/null
	@cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) -- --quiet
	@bash tests/fuzz/run-fuzzers.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)

# Formats every C++ file git knows with the project's .clang-format.
format: deps
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

format-check: deps
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror \
	  || { echo "Not formatted: run make format"; exit 1; }
	@echo "format: every C++ file follows .clang-format"

install: build
	@cmake --install $(BUILD_DIR)

clean:
	@rm -rf $(BUILD_DIR)
