#!/usr/bin/env bash
# The install and the packages, each made by one test and checked by another:
#   make install    `cmake --install` into WORK/prefix, under umask 0077, so
#                   that only the modes the build sets survive;
#   make package    the .deb and the .rpm, made as the release makes them and
#                   under umask 0077, unpacked into WORK/deb and WORK/rpm;
#   check install   the prefix's files and modes, and their bytes: the
#                   build's programs, manual pages and changelog, and the
#                   copyright that LICENSE gives;
#   check package   what lintian and rpmlint (in the release gate) cannot
#                   know: the .rpm holds the .deb's files and says what the
#                   .deb says, with the changelog's newest entry and the C
#                   library required, and both hold the install's
#                   documents, which INSTALL_WORK holds.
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
    (cd "$work" && cpack -G 'DEB;RPM' --config "$build/CPackConfig.cmake" \
        -D CPACK_RELEASE_DIRECTORY="$work/packages" >/dev/null)
    debs=("$work"/packages/*.deb) rpms=("$work"/packages/*.rpm)
    if [ ${#debs[@]} -ne 1 ] || [ ${#rpms[@]} -ne 1 ]; then
        echo "expected one .deb and one .rpm, found: ${debs[*]} ${rpms[*]}"
        exit 1
    fi
    dpkg-deb --extract "${debs[0]}" "$work/deb"
    mkdir "$work/rpm"
    rpm2archive - <"${rpms[0]}" | tar -C "$work/rpm" -xzf -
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
    diff -r "$work/deb" "$work/rpm"
    diff -r "$install_work/prefix/share" "$work/deb/usr/share"
    deb=("$work"/packages/*.deb) rpm=("$work"/packages/*.rpm)
    # rpm expands its arguments as patterns ({a,b}, *): the package comes on
    # standard input instead, whatever its path holds.
    # shellcheck disable=SC2016 # dpkg-deb's own ${Field}s
    dpkg-deb --showformat '${Package}\n${Version}\n${Maintainer}\n${Homepage}\n${Description}\n' --show "${deb[0]}" |
        sed '6,$s/^ //' >"$work/deb-fields"
    rpm --query --package /dev/stdin <"${rpm[0]}" \
        --queryformat '%{NAME}\n%{VERSION}\n%{PACKAGER}\n%{URL}\n%{SUMMARY}\n%{DESCRIPTION}\n' >"$work/rpm-fields"
    diff -u --label 'the .deb says' --label 'the .rpm says' "$work/deb-fields" "$work/rpm-fields"
    holder=$(sed -n '3s/^Copyright (c) [0-9]* //p' "$source_dir/LICENSE")
    vendor=$(rpm --query --package /dev/stdin <"${rpm[0]}" --queryformat '%{VENDOR}')
    [ "$vendor" = "$holder" ] || { echo "the .rpm's vendor is '$vendor', not LICENSE's holder '$holder'"; exit 1; }
    # Its changelog is the entry made from packaging/changelog's newest
    # (rpm ends it with a blank line), and it requires the C library, as the
    # .deb depends on libc6.
    rpm --query --package /dev/stdin --changelog <"${rpm[0]}" >"$work/rpm-changelog"
    diff -u --label 'packaging/changelog gives' --label 'the .rpm says' <(cat "$build/rpm-changelog" && echo) \
        "$work/rpm-changelog"
    rpm --query --package /dev/stdin --requires <"${rpm[0]}" >"$work/rpm-requires"
    grep -qE '^libc\.so\.6(\(|$)' "$work/rpm-requires" || { echo "the .rpm requires no C library"; exit 1; }
    ;;
*)
    echo "usage: check_install_and_packages.sh make|check install|package BUILD_DIR WORK_DIR [INSTALL_WORK]" >&2
    exit 2
    ;;
esac
