# The two commands of the README: `make play` and `make test`.
# Everything else here is a step of those two.

BUILD      ?= build
ASAN_BUILD ?= build-asan
GENERATOR  := Ninja
RUN_DIR    := $(BUILD)/run
DATA_STAMP := $(RUN_DIR)/mydat/.generated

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

data: build
	@$(MAKE) --no-print-directory $(DATA_STAMP)

play: data
	cd $(RUN_DIR) && ../bin/rukanohi

test: data
	cd $(BUILD) && ctest --output-on-failure -j2

bench: data
	$(BUILD)/bin/benchmarks

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
