#!/usr/bin/env bash
# The install and the package, each made by one test and checked by another:
#   make install    `cmake --install` into WORK/prefix, under umask 0077, so
#                   that only the modes the build sets survive;
#   make package    the .deb, made as the release makes it and under umask
#                   0077, unpacked into WORK/deb;
#   check install   the prefix's files and modes, and their bytes: the
#                   build's programs, manual pages and changelog, and the
#                   copyright that LICENSE gives;
#   check package   what lintian (in the release gate) cannot know: the .deb
#                   holds the install's documents, which INSTALL_WORK holds.
# The behaviour suite runs against the .deb's programs, which are stripped.
#   check_install_and_packages.sh make|check install|package BUILD_DIR WORK_DIR [INSTALL_WORK]
set -euo pipefail
shopt -s inherit_errexit
shopt -s nullglob # no package at all is no package, not one named '*.deb'
step=$1 what=$2 build=$3 work=$4
source_dir=$(cd "$(dirname "$0")/.." && pwd)

case $step-$what in
make-install)
    rm -rf "$work"
    umask 0077
    cmake --install "$build" --prefix "$work/prefix" >/dev/null
    ;;
make-package)
    rm -rf "$work"
    mkdir "$work"
    umask 0077
    # With the release's post-build mends, collected into a folder of the work tree.
    (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -D CPACK_RELEASE_DIRECTORY="$work/packages" >/dev/null)
    debs=("$work"/packages/*.deb)
    if [ ${#debs[@]} -ne 1 ]; then
        echo "expected one .deb, found: ${debs[*]}"
        exit 1
    fi
    dpkg-deb --extract "${debs[0]}" "$work/deb"
    ;;
check-install)
    prefix=$work/prefix
    # Programs 0755, everything else 0644, folders 0755, whatever the umask.
    diff -u --label 'the install must hold' --label 'it holds' - <(find "$prefix" -mindepth 1 -printf '%M %P\n' | sort -k 2) <<'LISTING'
drwxr-xr-x bin
-rwxr-xr-x bin/greetline
-rwxr-xr-x bin/scalechart
drwxr-xr-x share
drwxr-xr-x share/doc
drwxr-xr-x share/doc/scalechart-greetline
-rw-r--r-- share/doc/scalechart-greetline/changelog.gz
-rw-r--r-- share/doc/scalechart-greetline/copyright
drwxr-xr-x share/man
drwxr-xr-x share/man/man1
-rw-r--r-- share/man/man1/greetline.1.gz
-rw-r--r-- share/man/man1/scalechart.1.gz
LISTING
    for program in scalechart greetline; do
        cmp "$prefix/bin/$program" "$build/$program/$program"
        gzip -dc "$prefix/share/man/man1/$program.1.gz" | cmp - "$build/$program/$program.1"
    done
    doc=$prefix/share/doc/scalechart-greetline
    gzip -dc "$doc/changelog.gz" | cmp - "$source_dir/packaging/changelog"
    # LICENSE's year, holder and text, in Debian's copyright format.
    holder=$(sed -n '3s/^Copyright (c) //p' "$source_dir/LICENSE")
    grep -qxF "Copyright: $holder" "$doc/copyright" || { echo "the copyright does not name '$holder', as LICENSE does"; exit 1; }
    sed '1,/^License: Expat$/d; s/^ //; s/^\.$//' "$doc/copyright" | cmp - <(tail -n +5 "$source_dir/LICENSE")
    ;;
check-package)
    install_work=${5:?"no INSTALL_WORK"}
    diff -r "$install_work/prefix/share" "$work/deb/usr/share"
    ;;
*)
    echo "usage: check_install_and_packages.sh make|check install|package BUILD_DIR WORK_DIR [INSTALL_WORK]" >&2
    exit 2
    ;;
esac
