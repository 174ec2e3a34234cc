#!/usr/bin/env bash
# lintian finds no error and no warning: each one is fixed, or overridden in the package with its
# reason (packaging/debian/lintian-overrides).
# Usage: CheckLintian.sh DIST_DIR
source "$(dirname "$0")/PackageFile.sh"

lintian --fail-on error,warning --show-overrides "$deb"
