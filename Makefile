# The two set-up commands of the README: `make play` and `make test`.
.PHONY: deps release debug test play bench format

JOBS ?= $(shell nproc)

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

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
