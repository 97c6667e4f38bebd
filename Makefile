# make run | test | bench | fuzz | lint | format | clean. Each target installs what is
# missing (scripts/setup.sh), configures its preset and builds before it runs.
JOBS ?= $(shell nproc)
# Test programs run side by side up to this many (the real-time audio tests
# always run alone); at most 8, so a large machine stays responsive.
TEST_JOBS ?= $(shell n=$$(nproc); [ $$n -gt 8 ] && n=8; echo $$n)
FUZZ_SECONDS ?= 60
MONKEY_SECONDS ?= 60
ARGS ?=

PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all setup run test bench fuzz clean format lint install uninstall

all: test

setup:
	@scripts/setup.sh

run: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j$(JOBS)
	./build/release/harmodan

test: setup
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j$(JOBS)
	@ctest --preset debug -j$(TEST_JOBS)

bench: setup
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j$(JOBS)
	@set -e; for b in build/bench/bench/bench_*; do [ -x "$$b" ] || continue; echo "== $$b"; \
	  case "$${b##*/}" in bench_qt_*) bench/with_x.sh "$$b" $(ARGS);; *) "$$b" $(ARGS);; esac; done
	@echo "== bench/idle_cpu.sh"; bench/with_x.sh bench/idle_cpu.sh build/bench
	@echo "== bench/memory.sh"; bench/with_x.sh bench/memory.sh build/bench

# Every target runs for FUZZ_SECONDS (a crash does not stop the others; each
# target's fuzz/NAME.options adds its own flags, such as the input size), then
# the monkey plays for MONKEY_SECONDS per scenario; the crashes are listed at the end.
fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j$(JOBS)
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j$(JOBS) --target test_reliability
	@failed=""; for f in build/fuzz/fuzz/fuzz_*; do [ -x "$$f" ] || continue; name=$${f##*/fuzz_}; \
	  mkdir -p build/fuzz/corpus/$$name; echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  "$$f" -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/crash-$$name- \
	    $$(cat fuzz/$$name.options 2>/dev/null) $(ARGS) \
	    build/fuzz/corpus/$$name $$( [ -d fuzz/seeds/$$name ] && echo fuzz/seeds/$$name ) || failed="$$failed $$name"; \
	done; \
	echo "== monkey ($(MONKEY_SECONDS) s per scenario)"; \
	HARMODAN_MONKEY_SECONDS=$(MONKEY_SECONDS) build/debug/tests/test_reliability --gtest_filter='Monkey.*' || failed="$$failed monkey"; \
	crashes=$$(ls build/fuzz/crash-* 2>/dev/null); \
	if [ -n "$$failed$$crashes" ]; then echo "== failed:$$failed"; for c in $$crashes; do echo "  $$c"; done; exit 1; fi; \
	echo "== nothing found"

# The release build installed under PREFIX (staged under DESTDIR when given).
install: setup
	@cmake --preset release -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build --preset release -j$(JOBS)
	@DESTDIR="$(DESTDIR)" cmake --install build/release

# Removes what the last make install wrote (its list is in build/release).
uninstall:
	@DESTDIR="$(DESTDIR)" cmake --build --preset release --target uninstall

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# clang-tidy with .clang-tidy over src/, on the debug build's compile commands.
lint: setup
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j$(JOBS)
	@JOBS=$(JOBS) scripts/lint.sh build/debug

clean:
	rm -rf build
