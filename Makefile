# The two set-up commands of the README: `make play` and `make test`.
.PHONY: deps release debug test play bench fuzz format

JOBS ?= $(shell nproc)
# How long `make fuzz` runs each fuzz target.
FUZZ_SECONDS ?= 60

deps:
	bash scripts/install-deps.sh

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

test: debug
	ctest --preset debug -j $(JOBS)

play: release
	bash scripts/play.sh build/release

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	bash scripts/run-benchmarks.sh build/bench

# Every fuzz target for FUZZ_SECONDS from its recorded seeds; prints executions and coverage.
fuzz: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS) --target $$(cd tests/fuzz && ls *.cpp | sed 's/^/fuzz_/; s/\.cpp$$//')
	bash scripts/run-fuzz.sh build/debug $(FUZZ_SECONDS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
