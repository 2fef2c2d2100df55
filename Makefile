# The two commands of README: `make test` and `make run P=<program>`.
JOBS ?= $(shell nproc)
P ?=

.PHONY: deps test build-test run build-release bench screenshot pictures fuzz clean

deps:
	@scripts/install-deps.sh

build-test: deps
	cmake --preset test >/dev/null
	cmake --build --preset test -j $(JOBS)

# CTest counts a program whose tests skipped as passed: list every skipped test after the run and
# fail on a skip that nothing explains (scripts/check-skips.sh).
test: build-test
	@rm -rf build/test/test-reports
	@status=0; ctest --preset test -j $(JOBS) || status=$$?; \
	  scripts/check-skips.sh build/test/test-reports || status=1; exit $$status

build-release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

# `make run` builds only the programs and their installation (the `installation` target); the
# test and bench targets build the rest. A misspelt program name stops at once, before the build.
PROGRAMS := vaskila kalvoneri hirvela sivuri
ifneq ($(filter run,$(MAKECMDGOALS)),)
ifneq ($(strip $(P)),)
ifneq ($(words $(P))$(filter $(P),$(PROGRAMS)),1$(strip $(P)))
$(error No program is called '$(P)'. P takes one of: $(PROGRAMS))
endif
endif
endif

# Without P it only lists the programs, at once: nothing is installed or built for a list.
ifeq ($(P),)
run:
	@scripts/run.sh
else
run: deps
	@scripts/run.sh --check "$(P)"
	@[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
	cmake --build --preset release --target installation -j $(JOBS)
	@scripts/run.sh "$(P)"
endif

bench: build-release
	@scripts/bench.sh

# P chooses one window module (platform, vaskila, kalvoneri, hirvela); without it, all there are.
screenshot: deps
	@JOBS=$(JOBS) scripts/screenshot.sh "$(P)"

pictures: build-test
	ctest --preset test -R 'platform_(graphics|chart|richtext|report|pdf)'
	@echo "Pictures written to build/test/pictures:"; ls build/test/pictures

# A minute of libFuzzer on every reader of outside files (FUZZ_SECONDS, FUZZ_PARALLEL override).
fuzz: deps
	@JOBS=$(JOBS) scripts/fuzz.sh

clean:
	rm -rf build
