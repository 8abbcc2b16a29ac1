# The two commands of the README: `make play` and `make test`.
# Everything else here is a step of those two.

BUILD      ?= build
ASAN_BUILD ?= build-asan
GENERATOR  := Ninja
RUN_DIR    := $(BUILD)/run
DATA_STAMP := $(RUN_DIR)/mydat/.generated
# The same data with the folders pict and sound packed into archives.
PACKED_DIR   := $(BUILD)/run-packed
PACKED_STAMP := $(PACKED_DIR)/mydat/.generated
# Fuzzing: a clang build of its own; each target runs FUZZ_SECONDS.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_TARGETS ?= archive_tables archive_decode key_config save_data settings map_file event_text picture_header \
  wav_chunks writer_paths
FUZZ_FLAGS   := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined

# Debian packages, installed with --no-install-recommends: every package a
# step uses is named, none rests on a recommend. `make play` (and build,
# data, install) installs only PACKAGES, what building and running the game
# need; each other step adds its own, all of them for the goals named on
# the command line, in one apt-get before anything is configured.
PACKAGES := make g++ cmake ninja-build pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libx11-dev \
  libfontconfig-dev fonts-ipafont-mincho fonts-ipafont-gothic fonts-ipaexfont-gothic \
  libcairo2-dev libxxhash-dev lame libmp3lame-dev
X_TEST_PACKAGES := xvfb xauth xdotool x11-utils imagemagick
PACKAGES_package := dpkg-dev file lintian desktop-file-utils appstream
PACKAGES_test-plain := libgtest-dev libgmock-dev $(X_TEST_PACKAGES) python3 python3-fonttools \
  $(PACKAGES_package)
PACKAGES_asan := libgtest-dev libgmock-dev
PACKAGES_test-asan := $(PACKAGES_asan)
PACKAGES_bench := libbenchmark-dev xvfb xauth time
PACKAGES_fuzz := clang libclang-rt-14-dev
PACKAGES_format := clang-format
PACKAGES_windows := g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
  imagemagick
PACKAGES_windows-zip := $(PACKAGES_windows) zip
PACKAGES_windows-test := $(PACKAGES_windows-zip) python3 libgtest-dev libgmock-dev wine64 unzip $(X_TEST_PACKAGES)
PACKAGES_web := emscripten python3 python3-fonttools
PACKAGES_web-fonts := python3 python3-fonttools
# npm is not listed: a Node from elsewhere (NodeSource's nodejs) brings its
# own, and Debian's npm cannot be installed beside it; web-test installs
# Debian's npm only where the command is missing.
PACKAGES_web-test := $(PACKAGES_web) chromium nodejs
PACKAGES_test := $(sort $(foreach g,test-plain test-asan windows-test web-test,$(PACKAGES_$(g))))
GOAL_PACKAGES := $(sort $(PACKAGES) $(foreach g,$(MAKECMDGOALS),$(PACKAGES_$(g))))

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# make install: the game, its packed data, menu entry, icons, metainfo and
# man page under PREFIX (staged under DESTDIR when set).
PREFIX  ?= /usr/local
DESTDIR ?=

.PHONY: all deps configure build data play install package test test-plain test-asan asan replays bench fuzz format clean \
  windows windows-zip windows-test \
  web web-fonts web-test

all: build

deps:
	@missing=$$(for p in $(GOAL_PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

# Warnings are errors in the builds of make test (and so of CI): a build
# folder first configured by make test has them on, and test-plain switches
# them on in one configured before.
WERROR ?= $(if $(filter test test-plain test-asan asan,$(MAKECMDGOALS)),ON,OFF)

# The tests and benchmarks are built where GoogleTest and Google Benchmark
# are installed (a build of make play has neither); make test and make
# bench switch theirs on in a build folder configured before.
TEST_FLAGS := $(if $(filter test test-plain,$(MAKECMDGOALS)),-DRUKA_BUILD_TESTS=ON) \
  $(if $(filter bench,$(MAKECMDGOALS)),-DRUKA_BUILD_BENCH=ON)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G $(GENERATOR) -DRUKA_WERROR=$(WERROR) $(TEST_FLAGS)

configure: $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD)

# The default data set, made again whenever the generator changes.
$(DATA_STAMP): $(BUILD)/bin/mkdata
	rm -rf $(RUN_DIR)/mydat
	$(BUILD)/bin/mkdata $(RUN_DIR)
	mkdir -p $(dir $@) && touch $@

$(PACKED_STAMP): $(DATA_STAMP) $(BUILD)/bin/packer
	rm -rf $(PACKED_DIR)/mydat
	mkdir -p $(PACKED_DIR)
	cp -r $(RUN_DIR)/mydat $(PACKED_DIR)/mydat
	rm -rf $(PACKED_DIR)/mydat/pict $(PACKED_DIR)/mydat/sound $(PACKED_DIR)/mydat/save
	$(BUILD)/bin/packer $(RUN_DIR)/mydat/pict $(PACKED_DIR)/mydat/pict.pkd
	$(BUILD)/bin/packer $(RUN_DIR)/mydat/sound $(PACKED_DIR)/mydat/sound.pkd
	touch $@

data: build
	@$(MAKE) --no-print-directory $(DATA_STAMP) $(PACKED_STAMP)

play: data
	cd $(RUN_DIR) && ../bin/rukanohi

install: data
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package build/rukanohi_<version>_<arch>.deb (CPack).
package: data
	cmake --build $(BUILD) --target package

# The tests run twice: as built, and under AddressSanitizer and
# UndefinedBehaviorSanitizer. The sanitizer build holds only what the tests
# run (the unit tests, the Shift-JIS table test, the tester's launcher and
# the game binary, which the tests of a missing data folder start) and
# shares the data. Then the
# Windows zip is played under Wine and the web page in headless chromium.
test: test-plain test-asan windows-test web-test

# The package is built first: its validators and the installed game's run
# are tests of the plain suite.
test-plain: package
	cmake -S . -B $(BUILD) -DRUKA_WERROR=ON -DRUKA_BUILD_TESTS=ON >/dev/null
	cmake --build $(BUILD)
	cd $(BUILD) && ctest --output-on-failure -j2

# The slow unwinder on every allocation: system libraries built without
# frame pointers (Xlib's locale cache, kept for the process) otherwise give
# a leak a stack of one unknown frame, which no suppression can name.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:fast_unwind_on_malloc=0 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G $(GENERATOR) -DRUKA_SANITIZE=ON -DRUKA_WERROR=ON -DRUKA_BUILD_TESTS=ON -DRUKA_BUILD_BENCH=OFF \
	  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1 -Wno-maybe-uninitialized"

asan: deps $(ASAN_BUILD)/build.ninja
	$(SANITIZER_ENV) cmake --build $(ASAN_BUILD) --target unit_tests cp932_table_test playtest rukanohi
	ln -sfn $(abspath $(RUN_DIR)) $(ASAN_BUILD)/run

test-asan: data asan
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j2

# Records the golden replays of tests/replays again, on purpose: say why in
# the commit that changes them.
replays: data
	cmake --build $(BUILD) --target playtest journeybot
	tests/replays/record.sh $(BUILD)

# Benchmarks and the figures a player or tester sees (replay verification,
# start-up and frame pacing in a window, peak memory), ending with one table:
# what, goal, measured, verdict. Window runs use a private Xvfb display
# unless one is set. BENCH_ARGS passes options to the benchmarks (e.g.
# --benchmark_filter=Sdl). About 3 minutes.
bench: data
	cmake -S . -B $(BUILD) -DRUKA_BUILD_BENCH=ON >/dev/null
	cmake --build $(BUILD) --target benchmarks playtest
	bench/run_bench.sh $(BUILD) $(BENCH_ARGS)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G $(GENERATOR) -DRUKA_BUILD_FUZZ=ON \
	  -DRUKA_BUILD_TESTS=OFF -DRUKA_BUILD_BENCH=OFF "-DCMAKE_C_FLAGS=$(FUZZ_FLAGS)" \
	  "-DCMAKE_CXX_FLAGS=$(FUZZ_FLAGS)"
	cmake --build $(FUZZ_BUILD) --target $(addsuffix _fuzz,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t || exit 1; \
	  echo "fuzzing $$t for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/bin/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 \
	    -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

# Formats every C++ file of the tree with .clang-format (clang-format 14).
FORMAT_FILES = git ls-files -- '*.cpp' '*.h' ':!third_party'
format: deps
	$(FORMAT_FILES) | xargs clang-format -i

# Windows: the game cross-built with MinGW-w64 (SDL and its libraries from
# third_party/), packed with the packed data and the IPA fonts into a zip,
# tested under Wine.
WIN_BUILD  ?= build-windows
WIN_ZIP    := rukanohi-windows.zip
WIN_ICON   := $(WIN_BUILD)/rukanohi.ico
WIN_STAGE  := $(WIN_BUILD)/zip/rukanohi
WIN_FONTS  := /usr/share/fonts/opentype/ipafont-mincho/ipam.ttf \
  /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf /usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf
# The application icon drawn by mkdata --icons (in the Linux build), 16 to 256 px.
WIN_ICON_ART := $(BUILD)/icons/hicolor

$(WIN_BUILD)/build.ninja:
	cmake -S . -B $(WIN_BUILD) -G $(GENERATOR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DRUKA_BUILD_TESTS=OFF -DRUKA_BUILD_BENCH=OFF -DRUKA_BUILD_TOOLS=OFF \
	  -DRUKA_WINDOWS_ICON=$(abspath $(WIN_ICON))

$(WIN_ICON): $(WIN_ICON_ART)/256x256/apps/rukanohi.png
	mkdir -p $(dir $@)
	convert $(foreach s,16 24 32 48 64 256,$(WIN_ICON_ART)/$(s)x$(s)/apps/rukanohi.png) $@

windows: data
	@$(MAKE) --no-print-directory $(WIN_ICON) $(WIN_BUILD)/build.ninja
	cmake --build $(WIN_BUILD) --target rukanohi

windows-zip: windows
	rm -rf $(WIN_STAGE) $(WIN_ZIP)
	mkdir -p $(WIN_STAGE)/fonts $(WIN_STAGE)/licenses
	cp $(WIN_BUILD)/bin/rukanohi.exe $(WIN_STAGE)/
	cp -r $(PACKED_DIR)/mydat $(WIN_STAGE)/mydat
	rm -f $(WIN_STAGE)/mydat/.generated
	cp $(WIN_FONTS) /usr/share/doc/fonts-ipafont-gothic/Readme_IPAfont00303.txt $(WIN_STAGE)/fonts/
	packaging/windows/ipa-licence.sh /usr/share/doc/fonts-ipafont-gothic/copyright \
	  > $(WIN_STAGE)/fonts/IPA_Font_License_Agreement_v1.0.txt
	for lib in SDL2 SDL2_image SDL2_mixer SDL2_ttf; do \
	  cp third_party/$$lib/LICENSE.txt $(WIN_STAGE)/licenses/$$lib.txt || exit 1; done
	cp third_party/freetype/docs/FTL.TXT $(WIN_STAGE)/licenses/FreeType.txt
	cp /usr/share/doc/mingw-w64-common/copyright $(WIN_STAGE)/licenses/MinGW-w64.txt
	# CRLF and a byte-order mark: Notepad before Windows 10 1903 reads UTF-8 only with one.
	{ printf '\357\273\277'; sed 's/$$/\r/' packaging/windows/README.txt; } > $(WIN_STAGE)/README.txt
	cd $(dir $(WIN_STAGE)) && zip -q -X -r -9 $(CURDIR)/$(WIN_ZIP) $(notdir $(WIN_STAGE))
	@echo "$(WIN_ZIP): $$(stat -c %s $(WIN_ZIP)) bytes"

# The zip unpacked into a temporary folder and played under Wine on a
# private Xvfb display (tests/windows/wine_test.cpp).
# First the program's papers, read from its resources: version, manifest, icon.
RUKA_VERSION := $(shell sed -n 's/^project.rukanohi VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
windows-test: windows-zip data
	python3 tests/windows/pe_resources.py $(WIN_BUILD)/bin/rukanohi.exe $(RUKA_VERSION)
	cmake --build $(BUILD) --target wine_test
	RUKA_WINDOWS_ZIP=$(CURDIR)/$(WIN_ZIP) WINEPREFIX=$(CURDIR)/$(WIN_BUILD)/wine-prefix \
	  RUKA_WINE_GRABS=$(CURDIR)/$(WIN_BUILD) \
	  $(BUILD)/bin/wine_test

# The web page: build-web/ holds index.html, index.js, index.wasm and
# index.data (the packed data set and the fonts), for any static server.
# Only the game is built for the web; the data, its packer and the Shift-JIS
# table come from the host build. Debian's Emscripten keeps its cache
# read-only: the web build uses a writable copy (749 MB, copied once).
WEB_BUILD := build-wasm
WEB_PAGE  := build-web
WEB_CACHE := $(CURDIR)/$(WEB_BUILD)/emcache
WEB_ENV   := EM_CACHE=$(WEB_CACHE) EM_FROZEN_CACHE=0 NODE_PATH=/usr/share/nodejs
# The page's fonts: the IPA fonts cut down to the characters of the game's
# texts (web/fonts/web_fonts.py), renamed as the IPA licence asks, with the
# licence and a note of how they were made. WEB_FONTS=full puts the original
# fonts in the page instead.
WEB_FONTS    ?= subset
WEB_FONT_DIR := $(WEB_BUILD)/fonts
WEB_SUBSETS  := /usr/share/fonts/opentype/ipafont-mincho/ipam.ttf=mincho-subset.ttf \
  /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf=gothic-subset.ttf \
  /usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf=ex-gothic-subset.ttf
WEB_FONT_TOOL := /usr/bin/python3 web/fonts/web_fonts.py
WEB_FONT_ARGS := --data $(PACKED_DIR)/mydat --src src
WEB_FONT_NOTES := $(WEB_FONT_DIR)/IPA_Font_License_Agreement_v1.0.txt $(WEB_FONT_DIR)/README-fonts.txt
ifeq ($(WEB_FONTS),full)
WEB_FONT_FILES := $(foreach f,$(WEB_SUBSETS),$(firstword $(subst =, ,$(f)))) $(WEB_FONT_NOTES)
else
WEB_FONT_FILES := $(foreach f,$(WEB_SUBSETS),$(WEB_FONT_DIR)/$(lastword $(subst =, ,$(f)))) \
  $(WEB_FONT_DIR)/characters.txt $(WEB_FONT_NOTES)
endif

$(WEB_CACHE)/.copied:
	rm -rf $(WEB_CACHE) && mkdir -p $(WEB_CACHE)
	cp -r /usr/share/emscripten/cache/. $(WEB_CACHE)/
	touch $@

$(WEB_FONT_DIR)/IPA_Font_License_Agreement_v1.0.txt: packaging/windows/ipa-licence.sh
	mkdir -p $(dir $@)
	packaging/windows/ipa-licence.sh /usr/share/doc/fonts-ipafont-gothic/copyright > $@

$(WEB_FONT_DIR)/README-fonts.txt: web/fonts/README-fonts.txt
	mkdir -p $(dir $@)
	cp $< $@

# The subsets are made again when the characters change (new texts in the
# data or the source); the check fails the build when a character of the
# texts is missing from a font or drawn otherwise than by the original.
web-fonts: deps $(WEB_FONT_NOTES)
ifneq ($(WEB_FONTS),full)
	$(WEB_FONT_TOOL) subset $(WEB_FONT_ARGS) --out $(WEB_FONT_DIR) $(WEB_SUBSETS)
	$(WEB_FONT_TOOL) check $(WEB_FONT_ARGS) --out $(WEB_FONT_DIR) $(WEB_SUBSETS)
endif

web: deps configure
	cmake --build $(BUILD) --target mkdata packer cp932_table
	@$(MAKE) --no-print-directory $(DATA_STAMP) $(PACKED_STAMP) $(WEB_CACHE)/.copied
	@$(MAKE) --no-print-directory web-fonts
	mkdir -p $(WEB_BUILD)/generated
	$(BUILD)/bin/cp932_table $(WEB_BUILD)/generated/cp932_table.new
	cmp -s $(WEB_BUILD)/generated/cp932_table.new $(WEB_BUILD)/generated/cp932_table.inc || \
	  mv $(WEB_BUILD)/generated/cp932_table.new $(WEB_BUILD)/generated/cp932_table.inc
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Release \
	  -DRUKA_WERROR=$(WERROR) -DRUKA_CP932_TABLE_DIR=$(CURDIR)/$(WEB_BUILD)/generated \
	  -DRUKA_WEB_DATA_DIR=$(CURDIR)/$(PACKED_DIR)/mydat "-DRUKA_WEB_FONT_FILES=$(abspath $(WEB_FONT_FILES))" \
	  -DRUKA_WEB_OUTPUT_DIR=$(CURDIR)/$(WEB_PAGE) >/dev/null
	$(WEB_ENV) cmake --build $(WEB_BUILD) --target rukanohi -j2
	@du -cb $(WEB_PAGE)/index.* | tail -1 | awk '{printf "web page: %.1f MB to download\n", $$1 / 1e6}'

# The page in Debian's chromium, headless, driven by web/test (puppeteer-core).
web-test: deps web
	cmake --build $(BUILD) --target playtest
	@command -v npm >/dev/null || { $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends npm; }
	cd web/test && npm ci --no-audit --no-fund --loglevel=error
	node web/test/web_test.mjs $(WEB_PAGE) $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WIN_BUILD) $(WIN_ZIP) $(WEB_BUILD) $(WEB_PAGE)
