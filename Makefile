# The two commands of README: `make test` and `make run P=<program>`.
JOBS ?= $(shell nproc)
P ?=

.PHONY: deps test build-test run build-release bench screenshot pictures fuzz clean

deps:
	@scripts/install-deps.sh

build-test: deps
	cmake --preset test >/dev/null
	cmake --build --preset test -j $(JOBS)

test: build-test
	ctest --preset test -j $(JOBS)

build-release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

run: build-release
	@scripts/run.sh "$(P)"

bench: build-release
	@scripts/bench.sh

screenshot: build-test
	@P="$(P)" scripts/screenshot-demo.sh

pictures: build-test
	ctest --preset test -R 'platform_(graphics|chart|richtext|report|pdf)'
	@echo "Pictures written to build/test/pictures:"; ls build/test/pictures

fuzz:
	@scripts/fuzz-common.sh
	@vaskila/model/fuzz/run.sh
	@kalvoneri/model/fuzz/run.sh

clean:
	rm -rf build
