# Sourced by scripts/package.sh and scripts/test.sh: how the packager builds the tree, a Release
# build for /usr in the Debian package's layout with Debian's hardening flags.

# What building and checking the package needs beyond scripts/setup.sh's own list:
# dpkg-buildflags and dpkg-shlibdeps (dpkg-dev), objdump (binutils), file to tell the ELF files
# apart, lintian, and man-db for lintian's look at the manual pages.
packager_tools=(dpkg-dev binutils file lintian man-db)

# Sets release_options to the CMake options of the packager's build. dpkg-buildflags maps the
# current folder out of the debug paths, so call this from the repository's top folder.
set_release_options() {
  # Debian's hardening flags; the Release type chooses the optimisation, and the package ships
  # stripped binaries, so no debug information is built. DEB_*_APPEND add flags from outside.
  local flags=(env DEB_BUILD_MAINT_OPTIONS=hardening=+all
    DEB_CFLAGS_MAINT_STRIP="-g -O2" DEB_CXXFLAGS_MAINT_STRIP="-g -O2" dpkg-buildflags --get)
  local cppflags
  cppflags="$("${flags[@]}" CPPFLAGS)"
  release_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX=/usr
    -DZAVRO_DEBIAN_LAYOUT=ON
    -DZAVRO_PACKAGER_BUILD=ON
    -DCMAKE_C_FLAGS="$cppflags $("${flags[@]}" CFLAGS)"
    -DCMAKE_CXX_FLAGS="$cppflags $("${flags[@]}" CXXFLAGS)"
    -DCMAKE_EXE_LINKER_FLAGS="$("${flags[@]}" LDFLAGS)"
    -DCMAKE_SHARED_LINKER_FLAGS="$("${flags[@]}" LDFLAGS)"
  )
}
