#!/usr/bin/env bash
# Installs the build into a scratch tree, either with `cmake --install` or by
# unpacking the Debian package that cpack makes, and checks what landed there:
# the programs, their compressed manual pages and the package's documents,
# and programs that run from there.
#   check_installed.sh install|package BUILD_DIR FIXTURE_DIR WORK_DIR
set -euo pipefail
shopt -s nullglob # no package at all is no package, not one named '*.deb'
mode=$1 build=$2 fixtures=$3 work=$4

rm -rf "$work"
mkdir -p "$work"
case $mode in
install)
    cmake --install "$build" --prefix "$work/prefix" >/dev/null
    prefix=$work/prefix
    ;;
package)
    # Made here, and not collected into the build's release directory.
    (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -D CPACK_POST_BUILD_SCRIPTS= >/dev/null)
    debs=("$work"/*.deb)
    [ ${#debs[@]} -eq 1 ] || { echo "expected one package, found: ${debs[*]}"; exit 1; }
    deb=${debs[0]}
    fields=$(dpkg-deb --field "$deb")
    echo "$fields"
    grep -qx 'Package: scalechart-greetline' <<<"$fields" || { echo "wrong package name"; exit 1; }
    grep -qE '^Version: [0-9]+\.[0-9]+\.[0-9]+$' <<<"$fields" || { echo "no version"; exit 1; }
    grep -qE '^Depends: .*\blibc6 \(>= [0-9.]+\)' <<<"$fields" || { echo "no versioned libc6 dependency"; exit 1; }
    grep -q '^Description: .\+' <<<"$fields" || { echo "no description"; exit 1; }
    dpkg-deb --extract "$deb" "$work/root"
    prefix=$work/root/usr
    ;;
*)
    echo "unknown mode: $mode"
    exit 2
    ;;
esac

status=0
for file in bin/scalechart bin/greetline share/man/man1/scalechart.1.gz share/man/man1/greetline.1.gz \
    share/doc/scalechart-greetline/copyright share/doc/scalechart-greetline/changelog.gz; do
    [ -f "$prefix/$file" ] || { echo "missing: $file"; status=1; }
done
for program in scalechart greetline; do
    if ! gzip -dc "$prefix/share/man/man1/$program.1.gz" | cmp -s - "$build/$program/$program.1"; then
        echo "$program.1.gz is not the manual page"
        status=1
    fi
done
for program in scalechart greetline; do
    if ! "$prefix/bin/$program" | cmp - "$fixtures/$program.out"; then
        echo "$program from the installed tree writes the wrong bytes"
        status=1
    fi
done
exit $status
