#!/usr/bin/env bash
# lintian finds no error and no warning: each one is fixed, or overridden in the package with its
# reason (packaging/debian/lintian-overrides).
# Usage: CheckLintian.sh DIST_DIR
source "$(dirname "$0")/PackageFile.sh"

# Overridden tags are left out of the verdict (--show-overrides would count them).
lintian --fail-on error,warning --display-info "$deb"
