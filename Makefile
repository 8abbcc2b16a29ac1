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
FUZZ_TARGETS ?= archive_tables archive_decode key_config save_data map_file event_text
FUZZ_FLAGS   := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined

# Debian packages the project needs (build, data, tests, benchmarks).
PACKAGES := build-essential cmake ninja-build pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev \
  libfontconfig-dev fonts-ipafont-mincho fonts-ipafont-gothic fonts-ipaexfont-gothic \
  libcairo2-dev lame libmp3lame-dev libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth xdotool x11-utils clang libclang-rt-14-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build data play test bench fuzz clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G $(GENERATOR)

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

test: data
	cd $(BUILD) && ctest --output-on-failure -j2

bench: data
	$(BUILD)/bin/benchmarks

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

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
