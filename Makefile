# A thin front to the CMake presets.
JOBS ?= $(shell nproc)
CTEST = ctest --output-on-failure --no-tests=error -j $(JOBS) --test-dir
SOURCES = $(shell find src tools tests bench -name '*.h' -o -name '*.cpp')

# $(call build,PRESET,FOLDER,TARGETS)
build = { test -f $(2)/build.ninja || cmake --preset $(1); } && cmake --build $(2) -j $(JOBS) --target $(3)

.PHONY: all setup play test check check-threads bench format clean
.NOTPARALLEL:

all:
	$(call build,default,build,all)

setup:
	@scripts/setup

play: setup
	$(call build,default,build,tovalund assets)
	build/bin/tovalund $(ARGS)

test: setup all
	$(CTEST) build

# LeakSanitizer's end-of-process check can crash in its own tracer while a busy machine is still winding down the
# software graphics driver's many drawing threads, so the sanitizer run gives that driver two.
check: setup check-threads
	@clang-format --dry-run --Werror $(SOURCES)
	$(call build,asan,build-asan,all)
	LP_NUM_THREADS=2 $(CTEST) build-asan -E '^Long'

check-threads: setup
	$(call build,default,build,net-tests-tsan)
	scripts/run-tests build/bin/net-tests-tsan $(JOBS)

bench: setup
	$(call build,default,build,tovalund-bench)
	build/bin/tovalund-bench $(ARGS)

format:
	@clang-format -i $(SOURCES)

clean:
	rm -rf build build-debug build-asan
