#!/usr/bin/env bash
# Installs the build into a scratch tree and checks the files that land there:
# the programs, their compressed manual pages and the package's documents.
#   install  `cmake --install` into WORK_DIR/prefix;
#   package  the .deb and the .rpm that cpack makes, unpacked into
#            WORK_DIR/deb and WORK_DIR/rpm, with the .deb's fields.
# The behaviour suite then runs against the programs of each tree.
#   check_installed.sh install|package BUILD_DIR WORK_DIR
set -euo pipefail
shopt -s inherit_errexit
shopt -s nullglob # no package at all is no package, not one named '*.deb'
mode=$1 build=$2 work=$3

# The one file of KIND in the work folder.
only_one() { # KIND
    local files=("$work"/*."$1")
    [ ${#files[@]} -eq 1 ] || { echo "expected one .$1 package, found: ${files[*]}" >&2; return 1; }
    echo "${files[0]}"
}

rm -rf "$work"
mkdir -p "$work"
case $mode in
install)
    cmake --install "$build" --prefix "$work/prefix" >/dev/null
    prefixes=("$work/prefix")
    ;;
package)
    # Made here as the release makes them, post-build mends included, but
    # not collected into the build's release directory.
    (cd "$work" && cpack -G 'DEB;RPM' --config "$build/CPackConfig.cmake" -D CPACK_RELEASE_DIRECTORY= >/dev/null)
    deb=$(only_one deb)
    rpm=$(only_one rpm)
    fields=$(dpkg-deb --field "$deb")
    echo "$fields"
    grep -qx 'Package: scalechart-greetline' <<<"$fields" || { echo "wrong package name"; exit 1; }
    grep -qE '^Version: [0-9]+\.[0-9]+\.[0-9]+$' <<<"$fields" || { echo "no version"; exit 1; }
    grep -qE '^Depends: .*\blibc6 \(>= [0-9.]+\)' <<<"$fields" || { echo "no versioned libc6 dependency"; exit 1; }
    grep -q '^Description: .\+' <<<"$fields" || { echo "no description"; exit 1; }
    dpkg-deb --extract "$deb" "$work/deb"
    mkdir "$work/rpm"
    rpm2archive - <"$rpm" | tar -C "$work/rpm" -xzf -
    prefixes=("$work/deb/usr" "$work/rpm/usr")
    ;;
*)
    echo "unknown mode: $mode"
    exit 2
    ;;
esac

status=0
for prefix in "${prefixes[@]}"; do
    for file in bin/scalechart bin/greetline share/man/man1/scalechart.1.gz share/man/man1/greetline.1.gz \
        share/doc/scalechart-greetline/copyright share/doc/scalechart-greetline/changelog.gz; do
        [ -f "$prefix/$file" ] || { echo "missing: $prefix/$file"; status=1; }
    done
    for program in scalechart greetline; do
        [ -x "$prefix/bin/$program" ] || { echo "not executable: $prefix/bin/$program"; status=1; }
        if ! gzip -dc "$prefix/share/man/man1/$program.1.gz" | cmp -s - "$build/$program/$program.1"; then
            echo "$prefix/share/man/man1/$program.1.gz is not the manual page"
            status=1
        fi
    done
done
exit $status
