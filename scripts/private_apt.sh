# A private apt configuration over the host's own Debian sources, for scripts
# that fetch Debian packages (or source packages) without touching the host's
# package system: its own sources list, state and cache folders, and only the
# architecture asked for. Sourced by scripts/arm-sysroot.sh and
# scripts/windows-toolchain.sh.
#
#   private_apt <work folder> <architecture> deb|deb-src...
#
# kladomer_cache prints the folder these scripts keep what they make in,
# outside the checkout: /var/cache/kladomer, or $XDG_CACHE_HOME/kladomer where
# that cannot be written; KLADOMER_SYSROOT_CACHE names another folder.
#
# Writes <work folder>/apt.conf and exports APT_CONFIG to it; `apt-get update`
# is the caller's to run. The host's own Debian entries of this release's
# suites are used, from one-line and deb822 source files alike, as the types
# named (deb-src mirrors each deb entry); other vendors' repositories are left
# out.
private_apt() {
    local work=$1 arch=$2
    shift 2
    local types="$*"
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    {
        shopt -s nullglob
        local list sources
        for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$list" ] || continue
            awk -v release="$codename" -v types="$types" '
                $1 == "deb" {
                    i = 2
                    if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                    if ($(i + 1) ~ ("^" release "($|-)")) {
                        rest = ""
                        for (j = i; j <= NF; j++) rest = rest " " $j
                        n = split(types, type, " ")
                        for (t = 1; t <= n; t++)
                            print type[t] " [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" rest
                    }
                }' "$list"
        done
        for sources in /etc/apt/sources.list.d/*.sources; do
            # Stanzas are separated by blank lines; each gives URIs, Suites and Components.
            awk -v release="$codename" -v wanted="$types" '
                function flush(   u, s, t, nu, ns, nt, uri, suite, type) {
                    if (types ~ /(^| )deb( |$)/ && enabled != "no") {
                        nu = split(uris, uri, " "); ns = split(suites, suite, " ")
                        nt = split(wanted, type, " ")
                        for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++) for (t = 1; t <= nt; t++)
                            if (suite[s] ~ ("^" release "($|-)"))
                                print type[t] " [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] " \
                                    uri[u] " " suite[s] " " components
                    }
                    types = uris = suites = components = enabled = ""
                }
                /^[ \t]*#/ { next }
                /^[ \t]*$/ { flush(); next }
                /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0 }
                /^URIs:/ { sub(/^URIs:[ \t]*/, ""); uris = $0 }
                /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
                /^Components:/ { sub(/^Components:[ \t]*/, ""); components = $0 }
                /^Enabled:/ { sub(/^Enabled:[ \t]*/, ""); enabled = tolower($0) }
                END { flush() }' "$sources"
        done
    } | sort -u >"$work/sources.list"
    if [ ! -s "$work/sources.list" ]; then
        echo "private_apt: no Debian sources for $codename" >&2
        return 1
    fi

    mkdir -p "$work/state/lists/partial" "$work/cache/archives/partial" "$work/empty"
    : >"$work/state/status"
    cat >"$work/apt.conf" <<EOF
Dir::State "$work/state";
Dir::State::status "$work/state/status";
Dir::Cache "$work/cache";
Dir::Etc::SourceList "$work/sources.list";
Dir::Etc::SourceParts "$work/empty";
Dir::Etc::Preferences "$work/empty/preferences";
Dir::Etc::PreferencesParts "$work/empty";
APT::Architecture "$arch";
APT::Architectures { "$arch"; };
APT::Install-Recommends "false";
APT::Sandbox::User "root";
Acquire::Languages "none";
EOF
    export APT_CONFIG=$work/apt.conf
}

kladomer_cache() {
    local cache=${KLADOMER_SYSROOT_CACHE:-/var/cache/kladomer}
    if ! mkdir -p "$cache" 2>/dev/null || [ ! -w "$cache" ]; then
        cache=${XDG_CACHE_HOME:-$HOME/.cache}/kladomer
        mkdir -p "$cache"
    fi
    echo "$cache"
}
