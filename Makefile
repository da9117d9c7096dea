# The everyday commands; CONTRIBUTING.md describes them. The build itself is CMake's.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
WERROR := $(if $(CI),ON,OFF)
SOURCES = $(shell find platform engine finance plugin host examples tests bench fuzz tools -name '*.cpp' -o -name '*.h')

# $(call build,PRESET,TARGETS). It talks on standard error, so that standard output carries results alone.
build = cmake --preset $(1) -DQUELPLOT_WERROR=$(WERROR) --log-level=WARNING >/dev/null && \
	ninja -C build/$(1) -j $(JOBS) $(2) >&2

.PHONY: gallery same-gallery test dll bench fuzz coverage reference renew-pictures format lint clean packages
.NOTPARALLEL:

gallery: packages
	@$(call build,release,examples)
	@tools/make_gallery.py build/release build/gallery

# The gallery on Linux and under Wine through the DLL of dist/, each also under a decimal-comma locale, compared.
same-gallery: dll
	@$(call build,release,examples)
	@$(call build,windows,examples)
	@tools/check_gallery.py build/release build/windows dist/quelplot.dll build/same-gallery

test: test-release test-sanitize test-threads test-windows

test-%: packages
	@$(call build,$*,all)
	@GTEST_BRIEF=1 ctest --test-dir build/$* -j $(JOBS) --timeout 900 --output-on-failure

dll: packages
	@$(call build,release,plugin)
	@$(call build,windows,plugin)
	@tools/make_dist.sh

bench: packages
	@$(call build,release,bench plugin)
	@FONTPATH=$(CURDIR)/build/release/fonts QUELPLOT_PLUGIN=$(CURDIR)/build/release/quelplot.so build/release/bin/bench

fuzz: packages
	@$(call build,fuzz,fuzzers plugin)
	@tools/run_fuzzers.sh $(FUZZ_SECONDS)

# Line counts of one run of the tests, to read what never ran. No figure is a target. The cache stays out: it would
# hand out notes files that name another checkout.
coverage: packages
	@cmake --preset release -B build/coverage -DCMAKE_CXX_FLAGS_RELEASE="-Og --coverage" \
		-DCMAKE_EXE_LINKER_FLAGS=--coverage -DCMAKE_MODULE_LINKER_FLAGS=--coverage --log-level=WARNING >/dev/null
	@CCACHE_DISABLE=1 ninja -C build/coverage -j $(JOBS) all >&2
	@find build/coverage -name '*.gcda' -delete
	@GTEST_BRIEF=1 ctest --test-dir build/coverage -j $(JOBS) --timeout 1800 >&2
	@tools/line_coverage.py build/coverage $(JOBS)

reference: packages
	@$(call build,release,write_reference)
	@QUELPLOT_PLUGIN=$(CURDIR)/build/release/quelplot.so build/release/bin/write_reference docs/reference.md

# Draws the reference pictures of tests/pictures/ anew where they differ, and removes those that nothing draws. What
# changed is shown side by side in build/release/pictures/renewed/: look at it before committing the pictures. The test
# runs through CTest, which gives it its environment; -V shows the line that it prints for each renewed picture.
renew-pictures: packages
	@$(call build,release,pictures_tests)
	@rm -rf build/release/pictures/renewed
	@QUELPLOT_RENEW_PICTURES=1 GTEST_BRIEF=1 ctest --test-dir build/release -R '^pictures$$' --output-on-failure -V

format: packages
	@clang-format -i $(SOURCES)

lint: packages
	@printf '%s\n' $(SOURCES) | xargs -P $(JOBS) -n 40 clang-format --dry-run --Werror
	@tools/check_floors.py
	@$(call build,release,plugin header_check)
	@run-clang-tidy-16 -clang-tidy-binary clang-tidy-16 -quiet -j $(JOBS) -p build/release '^$(CURDIR)/(platform|engine|finance|plugin|host|tools)/' \
		>build/clang-tidy.log 2>&1 || { grep -A 3 'error:' build/clang-tidy.log; exit 1; }

clean:
	rm -rf build dist

packages:
	@tools/install_packages.sh
