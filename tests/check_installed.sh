#!/usr/bin/env bash
# The install and the packages, in two steps, each a test of its own:
#   make   installs the build into a scratch tree, under umask 0077 so that
#          only the modes the build sets survive:
#            install  `cmake --install` into WORK_DIR/prefix;
#            package  the .deb and the .rpm that cpack makes, unpacked into
#                     WORK_DIR/deb and WORK_DIR/rpm.
#          The behaviour suite then runs against the programs of each tree.
#   check  the files that landed there: the programs, their compressed
#          manual pages and the package's documents, each with the mode it
#          ships with; and for the packages every field of each, its
#          dependencies and changelog, and the owners of its files.
# What each field must say is in EXPECTED_DIR, a file a field, written by the
# build from the one place that sets it.
#   check_installed.sh make|check install|package BUILD_DIR WORK_DIR EXPECTED_DIR
set -euo pipefail
shopt -s inherit_errexit
# The trees are made and read as a plain install and the release's packages
# are, whatever the shell exports for work of its own (DESTDIR,
# CMAKE_INSTALL_MODE, DEB_HOST_ARCH, DPKG_ADMINDIR, RPM_CONFIGDIR, a HOME
# with an .rpmmacros): only PATH and TMPDIR are kept, and HOME, where
# Debian's rpm keeps its database, is a folder of WORK_DIR.
[ "${OWN_ENVIRONMENT:-}" = yes ] ||
    exec env -i PATH="$PATH" ${TMPDIR:+"TMPDIR=$TMPDIR"} HOME="${4:-}/home" OWN_ENVIRONMENT=yes bash "$0" "$@"
shopt -s nullglob # no package at all is no package, not one named '*.deb'
step=$1 mode=$2 build=$3 work=$4 expected=$5
source_dir=$(cd "$(dirname "$0")/.." && pwd)
case $mode in
install | package) ;;
*)
    echo "unknown mode: $mode"
    exit 2
    ;;
esac

if [ "$step" = make ]; then
    rm -rf "$work"
    mkdir -p "$HOME"
    umask 0077
    if [ "$mode" = install ]; then
        cmake --install "$build" --prefix "$work/prefix" >/dev/null
    else
        # Made here as the release makes them, post-build mends included,
        # and collected into a folder of the work tree.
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
    fi
    exit 0
elif [ "$step" != check ]; then
    echo "unknown step: $step"
    exit 2
fi

# What the tools print is read in one form, whatever the caller's language
# and time zone: rpm, for one, prints a changelog's date in both.
export LC_ALL=C TZ=UTC
status=0
fail() {
    echo "$*"
    status=1
}
# What EXPECTED_DIR says of a field; a field that nothing sets is a fault.
expect() { # FIELD
    [ -s "$expected/$1" ] || { echo "nothing in the build sets the package's $1" >&2; return 1; }
    cat "$expected/$1"
}
# Compares what a package says with what it must say.
same() { # WHAT ACTUAL EXPECTED
    [ "$2" = "$3" ] || fail "$1 is '$2', but must be '$3'"
}

case $mode in
install)
    prefixes=("$work/prefix")
    ;;
package)
    packages=("$work"/packages/*.deb "$work"/packages/*.rpm)
    deb=${packages[0]:-} rpm=${packages[1]:-}
    prefixes=("$work/deb/usr" "$work/rpm/usr")

    name=$(expect name)
    version=$(expect version)
    summary=$(expect summary)
    description=$(expect description)
    maintainer=$(expect maintainer)
    homepage=$(expect homepage)
    licence=$(expect licence)
    section=$(expect section)
    group=$(expect group)
    vendor=$(expect vendor)
    oldest_libc6=$(expect oldest-libc6)
    # The .deb: its fields, then its dependencies as dpkg-shlibdeps works them
    # out from the programs it holds, which Debian 12's C library must meet.
    deb_field() { dpkg-deb --field "$deb" "$1"; }
    same "the .deb's Package" "$(deb_field Package)" "$name"
    same "the .deb's Version" "$(deb_field Version)" "$version"
    same "the .deb's Architecture" "$(deb_field Architecture)" "$(dpkg --print-architecture)"
    same "the .deb's Maintainer" "$(deb_field Maintainer)" "$maintainer"
    same "the .deb's Homepage" "$(deb_field Homepage)" "$homepage"
    same "the .deb's Section" "$(deb_field Section)" "$section"
    # shellcheck disable=SC2001 # a blank before every line, which ${description//...} cannot anchor
    same "the .deb's Description" "$(deb_field Description)" "$summary"$'\n'"$(sed 's/^/ /' <<<"$description")"
    mkdir -p "$work/shlibdeps/debian"
    touch "$work/shlibdeps/debian/control"
    worked_out=$(cd "$work/shlibdeps" && dpkg-shlibdeps -O "$work"/deb/usr/bin/* 2>/dev/null |
        sed -n 's/^shlibs:Depends=//p')
    [ -n "$worked_out" ] || fail "dpkg-shlibdeps worked out no dependency for the .deb's programs"
    same "the .deb's Depends" "$(deb_field Depends)" "$worked_out"
    if [[ $worked_out =~ libc6\ \(\>=\ ([^\)]+)\) ]]; then
        dpkg --compare-versions "$oldest_libc6" ge "${BASH_REMATCH[1]}" ||
            fail "the .deb needs libc6 ${BASH_REMATCH[1]}, newer than Debian 12's $oldest_libc6: it would not install there"
    else
        fail "the .deb's dependencies name no versioned libc6: '$worked_out'"
    fi
    gzip -dc "$work/deb/usr/share/doc/$name/changelog.gz" | cmp -s - "$source_dir/packaging/changelog" ||
        fail "the .deb's changelog.gz is not packaging/changelog"

    # The .rpm: the same, with the release that rpm-changelog's newest entry
    # gives, and its requirements as rpm's own finder works them out.
    # rpm expands its arguments as patterns ({a,b}, *): the package comes on
    # standard input instead, whatever its path holds.
    rpm_package() { rpm --query --package "$@" /dev/stdin <"$rpm"; }
    rpm_query() { rpm_package --queryformat "$1"; }
    rpm_release=$(sed -n '1s/.* - [^-]*-\([^ ]*\)$/\1/p' "$source_dir/packaging/rpm-changelog")
    same "the .rpm's Name" "$(rpm_query '%{NAME}')" "$name"
    same "the .rpm's Version-Release" "$(rpm_query '%{VERSION}-%{RELEASE}')" "$version-$rpm_release"
    same "the .rpm's Architecture" "$(rpm_query '%{ARCH}')" "$(rpm --eval '%{_arch}')"
    same "the .rpm's License" "$(rpm_query '%{LICENSE}')" "$licence"
    same "the .rpm's Packager" "$(rpm_query '%{PACKAGER}')" "$maintainer"
    same "the .rpm's URL" "$(rpm_query '%{URL}')" "$homepage"
    same "the .rpm's Group" "$(rpm_query '%{GROUP}')" "$group"
    same "the .rpm's Vendor" "$(rpm_query '%{VENDOR}')" "$vendor"
    same "the .rpm's Summary" "$(rpm_query '%{SUMMARY}')" "$summary"
    same "the .rpm's Description" "$(rpm_query '%{DESCRIPTION}')" "$description"
    same "the .rpm's changelog" "$(rpm_package --changelog)" "$(cat "$source_dir/packaging/rpm-changelog")"
    requires=$(rpm_package --requires | { grep -v '^rpmlib(' || true; } | sort) # none: no line
    worked_out=$(/usr/lib/rpm/rpmdeps --requires "$work"/rpm/usr/bin/* | sort)
    [ -n "$worked_out" ] || fail "rpmdeps worked out no requirement for the .rpm's programs"
    same "the .rpm's Requires" "$(paste -sd ' ' <<<"$requires")" "$(paste -sd ' ' <<<"$worked_out")"
    ;;
esac

for prefix in "${prefixes[@]}"; do
    [ -d "$prefix" ] || { echo "no tree to check: $prefix (the step make comes first)"; exit 1; }
    for file in bin/scalechart bin/greetline share/man/man1/scalechart.1.gz share/man/man1/greetline.1.gz \
        share/doc/scalechart-greetline/copyright share/doc/scalechart-greetline/changelog.gz; do
        [ -f "$prefix/$file" ] || fail "missing: $prefix/$file"
    done
    cmp -s "$prefix/share/doc/scalechart-greetline/copyright" "$build/copyright" ||
        fail "$prefix/share/doc/scalechart-greetline/copyright is not the copyright that the build made from LICENSE"
    for program in scalechart greetline; do
        if ! gzip -dc "$prefix/share/man/man1/$program.1.gz" | cmp -s - "$build/$program/$program.1"; then
            fail "$prefix/share/man/man1/$program.1.gz is not the manual page"
        fi
    done
done

# The modes that each tree gives its files, whatever the umask of whoever
# installed or packaged them: programs 0755, everything else 0644, folders
# 0755; and in the packages, root owns everything. Read from the packages'
# own listings, "MODE OWNER PATH", not from what unpacking them made.
modes() { # TREE LISTING
    local tree=$1 file_mode owner file want listed=0
    while read -r file_mode owner file; do
        listed=$((listed + 1))
        if [[ $file_mode == d* ]]; then
            want=drwxr-xr-x
        elif [[ /$file == */bin/* ]]; then
            want=-rwxr-xr-x
        else
            want=-rw-r--r--
        fi
        [ "$file_mode" = "$want" ] || fail "$tree: $file has mode $file_mode, not $want"
        [ "$tree" = "the install" ] || [ "$owner" = root/root ] ||
            fail "$tree: $file belongs to $owner, not root/root"
    done
    ((listed)) || fail "$tree: its listing names no file"
}
case $mode in
install) modes "the install" < <(find "$work/prefix" -mindepth 1 -printf '%M %u/%g %P\n') ;;
package)
    modes "the .deb" < <(dpkg-deb --contents "$deb" | awk '{ print $1, $2, $6 }')
    modes "the .rpm" < <(rpm_package --list --verbose | awk '{ print $1, $3 "/" $4, $9 }')
    ;;
esac
exit $status
