#!/usr/bin/env bash
# Times our ray tracer against POV-Ray 3.7 on the benchmark room and measures each one's noise
# as the RMS difference to its own many-sample picture (ours: the plain sampling of every light
# sample, so that the bias of adaptive sampling counts). On the cabinet under its ceiling panels,
# each renderer runs a ladder of settings; at each noise goal the cheapest setting of each that
# reaches it is compared, and their peak memory at 1920 x 1080. Installs Debian's povray when
# missing.
#   bench/raytracer/run.sh [room|cabinet]   (both by default; uses $PV_BUILD_DIR, default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${PV_BUILD_DIR:-$root/build}
bench=$build/bin/raytracer_bench
all=$(nproc)

if ! command -v povray >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends povray >/dev/null
fi
command -v compare >/dev/null || { echo "ImageMagick's compare is needed (scripts/install-deps)"; exit 1; }
[ -x "$bench" ] || { echo "build raytracer_bench first: scripts/build raytracer_bench"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Quality of the timed pictures and of the references.
our_samples=4; our_light=16
ref_samples=64; ref_light=64
pov_grid=4; pov_aa=(+A0.05 +AM2 +R2)
ref_grid=16; ref_aa=(+A0.0 +AM2 +R4)

seconds() { local t0 t1; t0=$(date +%s.%N); "$@" >/dev/null 2>&1; t1=$(date +%s.%N); echo "$t1 - $t0" | bc -l; }
median3() { { seconds "$@"; seconds "$@"; seconds "$@"; } | sort -g | sed -n 2p; }
rms() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -E 's/.*\(([0-9.e-]+)\).*/\1/'; }
ours() { "$bench" render room "$1" "$2" "$3" "$4"; }
pov() {
  povray +I"$work/scene$2.pov" +O"$3" +W1280 +H720 +WT"$1" "${@:4}" -D +FN File_Gamma=1.0 Display=off
}

scenes=${1:-all}
if [ "$scenes" != cabinet ]; then
"$bench" pov room "$pov_grid" "$work/scene.pov"
"$bench" pov room "$ref_grid" "$work/sceneref.pov"
"$bench" render room "$all" "$ref_samples" "$ref_light" "$work/ours_ref.png" plain >/dev/null
pov "$all" ref "$work/pov_ref.png" "${ref_aa[@]}" >/dev/null 2>&1

printf "%-8s %12s %12s %10s %12s %12s\n" threads ours_s povray_s ratio ours_noise pov_noise
for t in 1 4 "$all"; do
  ours_t=$(seconds ours "$t" "$our_samples" "$our_light" "$work/ours.png")
  pov_t=$(seconds pov "$t" "" "$work/pov.png" "${pov_aa[@]}")
  printf "%-8s %12.3f %12.3f %10.2f %12s %12s\n" "$t" "$ours_t" "$pov_t" "$(echo "$pov_t / $ours_t" | bc -l)" \
    "$(rms "$work/ours.png" "$work/ours_ref.png")" "$(rms "$work/pov.png" "$work/pov_ref.png")"
done

# Adaptive light sampling (the default) against the plain sampling that traces a shadow ray for
# every light sample, at the timed camera samples, all threads.
printf "\n%-14s %12s %12s %14s %14s\n" light_samples plain_s adaptive_s plain_noise adaptive_noise
for light in "$our_light" 256; do
  plain_t=$(seconds "$bench" render room "$all" "$our_samples" "$light" "$work/plain.png" plain)
  adaptive_t=$(seconds ours "$all" "$our_samples" "$light" "$work/adaptive.png")
  printf "%-14s %12.3f %12.3f %14s %14s\n" "$light" "$plain_t" "$adaptive_t" \
    "$(rms "$work/plain.png" "$work/ours_ref.png")" "$(rms "$work/adaptive.png" "$work/ours_ref.png")"
done
fi

[ "$scenes" = room ] && exit 0
# The cabinet: each renderer's ladder from coarse to fine (ours: camera x light samples and
# adaptive passes; POV-Ray: area light grid and anti-aliasing), every rung timed on all threads
# (the median of three runs, the machine being shared) and its noise measured.
echo
echo "cabinet, 1280 x 720, $all threads; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$bench" render cabinet "$all" 8 64 "$work/cab_ours_ref.png" plain >/dev/null
"$bench" pov cabinet 12 "$work/scenecabref.pov"
pov "$all" cabref "$work/cab_pov_ref.png" +A0.0 +AM2 +R3 >/dev/null 2>&1
our_rungs=("1 4" "1 9" "1 16" "1 25" "2 9" "2 16" "4 16" "1 4 passes=2 threshold=0.1"
  "1 9 passes=2 threshold=0.1" "1 9 passes=2 threshold=0.15" "1 9 passes=3 threshold=0.1"
  "1 16 passes=2 threshold=0.1" "1 16 passes=2 threshold=0.2")
pov_rungs=("1 -A" "2 -A" "3 -A" "4 -A" "5 -A" "6 -A" "2 +A0.1 +AM2 +R1" "3 +A0.1 +AM2 +R1" "4 +A0.1 +AM2 +R1"
  "3 +A0.2 +AM2 +R1" "4 +A0.2 +AM2 +R1" "3 +A0.05 +AM2 +R2" "4 +A0.05 +AM2 +R2")
declare -a our_t our_n pov_t pov_n
printf "%-38s %10s %10s\n" rung seconds noise
for i in "${!our_rungs[@]}"; do
  read -r aa light opts <<<"${our_rungs[$i]}"
  # shellcheck disable=SC2086
  our_t[$i]=$(median3 "$bench" render cabinet "$all" "$aa" "$light" "$work/cab.png" $opts)
  our_n[$i]=$(rms "$work/cab.png" "$work/cab_ours_ref.png")
  printf "%-38s %10.3f %10s\n" "ours ${our_rungs[$i]}" "${our_t[$i]}" "${our_n[$i]}"
done
for i in "${!pov_rungs[@]}"; do
  read -r grid aa <<<"${pov_rungs[$i]}"
  "$bench" pov cabinet "$grid" "$work/scenecab$grid.pov"
  # shellcheck disable=SC2086
  pov_t[$i]=$(median3 pov "$all" "cab$grid" "$work/cab_pov.png" $aa)
  pov_n[$i]=$(rms "$work/cab_pov.png" "$work/cab_pov_ref.png")
  printf "%-38s %10.3f %10s\n" "povray ${pov_rungs[$i]}" "${pov_t[$i]}" "${pov_n[$i]}"
done
# The quickest rung whose noise is at most the goal; empty when none reaches it.
cheapest() {
  local -n times=$1 noises=$2
  local best="" i
  for i in "${!times[@]}"; do
    if (( $(echo "${noises[$i]} <= $3" | bc -l) )) && { [ -z "$best" ] || (( $(echo "${times[$i]} < ${times[$best]}" | bc -l) )); }; then
      best=$i
    fi
  done
  echo "$best"
}
peak_kib() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
printf "\n%-6s %-30s %-22s %9s %9s %8s %11s %11s %8s\n" noise ours povray ours_s povray_s speedup ours_MiB povray_MiB memory
for goal in 0.10 0.035; do
  o=$(cheapest our_t our_n "$goal"); p=$(cheapest pov_t pov_n "$goal")
  if [ -z "$o" ] || [ -z "$p" ]; then echo "$goal: a ladder does not reach it"; continue; fi
  read -r aa light opts <<<"${our_rungs[$o]}"
  read -r grid aa_pov <<<"${pov_rungs[$p]}"
  # shellcheck disable=SC2086
  our_mem=$(peak_kib "$bench" render cabinet "$all" "$aa" "$light" "$work/cab.png" size=1920x1080 $opts)
  # shellcheck disable=SC2086
  pov_mem=$(peak_kib povray +I"$work/scenecab$grid.pov" +O"$work/cab_pov.png" +W1920 +H1080 +WT"$all" $aa_pov -D +FN \
    File_Gamma=1.0 Display=off)
  printf "%-6s %-30s %-22s %9.3f %9.3f %8.2f %11.1f %11.1f %8.2f\n" "$goal" "${our_rungs[$o]}" "${pov_rungs[$p]}" \
    "${our_t[$o]}" "${pov_t[$p]}" "$(echo "${pov_t[$p]} / ${our_t[$o]}" | bc -l)" "$(echo "$our_mem / 1024" | bc -l)" \
    "$(echo "$pov_mem / 1024" | bc -l)" "$(echo "$our_mem / $pov_mem" | bc -l)"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
