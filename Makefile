# Two commands for a newcomer: `make run` and `make test`.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
PACKAGE_DIR ?= build-package
JOBS ?= $(shell nproc)

.PHONY: all deps build run run-check test test-cross test-arm windows-toolchain windows test-windows sanitize fuzz bench pictures fonts format format-check clean install package

all: build

# What each command installs: `make run` only what building and running need; the
# others add their own (scripts/install-deps.sh lists them). A target's value also
# holds for the `build` it depends on.
DEPS = run
test sanitize: DEPS = test
package: DEPS = package
bench: DEPS = bench

deps:
	@scripts/install-deps.sh $(DEPS)

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLADOMER_WERROR=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/kladomer

# Builds as `make run` does, then starts the program without a display, waits for its
# first frame, opens a calculator and checks that its panel is drawn; the program then
# quits on its own. The proof that `make run` works on a machine without a desktop.
run-check: build
	scripts/run-check.sh $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DKLADOMER_SANITIZE=ON -DKLADOMER_WERROR=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

# libFuzzer targets over numbers/ and calc/, built with clang; each runs
# FUZZ_SECONDS seconds (`make fuzz FUZZ_SECONDS=5` for a short run).
fuzz:
	@scripts/install-packages.sh build-essential cmake make ccache clang libclang-rt-14-dev
	cmake -S fuzz -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The Qt-free core (numbers/, calc/) and its tests on other CPUs: cross-built
# with Debian's cross compilers (GoogleTest from its source package), linked
# statically and run under qemu-user: on aarch64, on big-endian s390x, and on
# 32-bit armhf and i386, whose compilers have no unsigned __int128, so the
# extended real runs on its portable 128-bit arithmetic there (numbers/wide.h).
# On i386 the x87 differential test runs too, against the x87 that qemu emulates.
CROSS_ARCHS ?= aarch64 s390x armhf i386
CROSS_DIR ?= build-cross
# Debian's GNU triple of a CPU, where it is not <arch>-linux-gnu (as in
# tests/cross/toolchain.cmake).
CROSS_TRIPLE_armhf = arm-linux-gnueabihf
CROSS_TRIPLE_i386 = i686-linux-gnu
cross_triple = $(or $(CROSS_TRIPLE_$(1)),$(1)-linux-gnu)
test-cross:
	@scripts/install-packages.sh build-essential cmake make ccache googletest qemu-user-static \
		$(foreach arch,$(CROSS_ARCHS),g++-$(call cross_triple,$(arch)))
	tests/cross/run.sh $(CROSS_DIR) $(JOBS) $(CROSS_ARCHS)

# The whole program and its chosen tests (tests/arm/run.sh names them) on
# 64-bit and 32-bit ARM: cross-built against Debian's own Qt and libraries for
# those CPUs, unpacked into a root of their own outside the checkout
# (scripts/arm-sysroot.sh; the host's package system is left alone), and run
# under qemu-user with that root as their library root, on Qt's offscreen
# platform. The window's first frame must be the same pixels as on x86.
ARM_ARCHS ?= arm64 armhf
ARM_DIR ?= build-arm
test-arm:
	@scripts/install-deps.sh arm
	tests/arm/run.sh $(ARM_DIR) $(JOBS) $(ARM_ARCHS)

# Qt 6.4.2 and the libraries the Windows build links, cross-built with
# mingw-w64 from Debian's own source packages into a prefix outside the
# checkout, made again only when its script changes (scripts/windows-toolchain.sh).
windows-toolchain:
	@scripts/install-deps.sh windows
	scripts/windows-toolchain.sh $(JOBS)

# The program for 64-bit Windows, against that prefix, with its chosen tests;
# then the portable zip and the installer, both in $(WINDOWS_DIR)
# (windows/ship.sh).
WINDOWS_DIR ?= build-windows
windows: windows-toolchain
	cmake -S . -B $(WINDOWS_DIR) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/windows/toolchain.cmake \
		-DKLADOMER_WINDOWS_PREFIX=$$(scripts/windows-toolchain.sh) -DCMAKE_BUILD_TYPE=Release \
		-DKLADOMER_WERROR=ON
	cmake --build $(WINDOWS_DIR) -j $(JOBS)
	windows/ship.sh $(WINDOWS_DIR)

# The Windows build's tests under Wine: the core's and the chosen window tests
# on the offscreen platform, the real program on a virtual X server, and the
# installer installing, starting and uninstalling (tests/windows/run.sh).
test-windows: windows
	@scripts/install-deps.sh windows-test
	tests/windows/run.sh $(WINDOWS_DIR) $$(scripts/windows-toolchain.sh)

# Into CMAKE_INSTALL_PREFIX (/usr/local unless PREFIX=… is given), under DESTDIR when set.
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix $(PREFIX))

# A Debian package built the way Debian builds packages (its hardening flags,
# no -Werror), then unpacked and checked. `make package ARCH=arm64` (or armhf)
# cross-builds it for that CPU against the root of scripts/arm-sysroot.sh,
# where dpkg-shlibdeps finds the libraries and their packages, and checks it
# with its executable run under qemu-user.
HOST_ARCH := $(shell dpkg --print-architecture 2>/dev/null)
ARCH ?= $(HOST_ARCH)
ifeq ($(ARCH),$(HOST_ARCH))
package: deps
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLADOMER_TESTS=OFF \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	rm -f $(PACKAGE_DIR)/kladomer_*.deb
	cd $(PACKAGE_DIR) && cpack -G DEB
	tests/desktop/package_check.sh $(PACKAGE_DIR)/kladomer_*.deb
else
package: DEPS = package arm
package: deps
	sysroot=$$(scripts/arm-sysroot.sh $(ARCH)) && flags() { DEB_HOST_ARCH=$(ARCH) dpkg-buildflags --get $$1; } \
	&& cmake -S . -B $(PACKAGE_DIR)-$(ARCH) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/tests/arm/toolchain.cmake \
		-DKLADOMER_ARM_ARCH=$(ARCH) -DKLADOMER_SYSROOT=$$sysroot \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLADOMER_TESTS=OFF \
		-DCMAKE_CXX_FLAGS="$$(flags CPPFLAGS) $$(flags CXXFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(flags LDFLAGS)" \
	&& cmake --build $(PACKAGE_DIR)-$(ARCH) -j $(JOBS) \
	&& rm -f $(PACKAGE_DIR)-$(ARCH)/kladomer_*.deb \
	&& (cd $(PACKAGE_DIR)-$(ARCH) && DPKG_ADMINDIR=$$sysroot/var/lib/dpkg cpack -G DEB) \
	&& tests/desktop/package_check.sh --root $$sysroot $(PACKAGE_DIR)-$(ARCH)/kladomer_*_$(ARCH).deb
endif

bench: build
	$(BUILD_DIR)/bench/kladomer_bench
	$(BUILD_DIR)/bench/job_bench
	$(BUILD_DIR)/bench/big_job_bench

pictures:
	assets/tools/make_pictures.sh

fonts:
	assets/tools/make_fonts.sh

CXX_SOURCES = find app calc controls estimate estimate_ui form numbers print startup tests bench fuzz -name '*.cpp' -o -name '*.h'

format:
	@scripts/install-packages.sh clang-format
	$(CXX_SOURCES) | xargs clang-format -i

# Fails on any C++ source that .clang-format would lay out otherwise.
format-check:
	@scripts/install-packages.sh clang-format
	$(CXX_SOURCES) | xargs clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(PACKAGE_DIR) build-release $(CROSS_DIR)-* \
		$(ARM_DIR)-* $(PACKAGE_DIR)-* $(WINDOWS_DIR)
