# The two entry points of the README: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: setup play test test-asan bench release

setup:
	bash scripts/setup

release: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

play: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target brawler
	./build/release/src/app/brawler $(ARGS)

test: setup
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug

test-asan: setup
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

bench: release
	for b in build/release/bench/bench_*; do $$b; done
