# A thin front to the CMake presets. JOBS bounds the cores of every step: ninja runs that many jobs, each compilation
# and link on one thread; the baker works on that many threads, with nothing beside it; CTest runs that many tests,
# and the tests' graphics driver draws on each test's own thread.
JOBS ?= $(shell nproc)
export TOVALUND_JOBS := $(JOBS)
CTEST = ctest --output-on-failure --no-tests=error -j $(JOBS) --test-dir
SOURCES = $(shell find src tools tests bench -name '*.h' -o -name '*.cpp')

# $(call build,PRESET,FOLDER,TARGETS): the assets first, so that the bake has its cores to itself.
build = { test -f $(2)/build.ninja || cmake --preset $(1); } && cmake --build $(2) -j $(JOBS) --target assets \
	&& cmake --build $(2) -j $(JOBS) --target $(3)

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

check: setup check-threads
	@clang-format --dry-run --Werror $(SOURCES)
	@scripts/check-layers
	$(call build,asan,build-asan,all)
	$(CTEST) build-asan -E '^Long'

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
