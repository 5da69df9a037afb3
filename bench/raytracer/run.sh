#!/usr/bin/env bash
# Times our ray tracer against POV-Ray 3.7 on the benchmark room and measures each one's noise
# as the RMS difference to its own many-sample picture (ours: the plain sampling of every light
# sample, so that the bias of adaptive sampling counts). Installs Debian's povray when missing.
#   bench/raytracer/run.sh            (uses $PV_BUILD_DIR, default build/)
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
rms() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed -E 's/.*\(([0-9.e-]+)\).*/\1/'; }
ours() { "$bench" render "$1" "$2" "$3" "$4"; }
pov() {
  povray +I"$work/scene$2.pov" +O"$3" +W1280 +H720 +WT"$1" "${@:4}" -D +FN File_Gamma=1.0 Display=off
}

"$bench" pov "$pov_grid" "$work/scene.pov"
"$bench" pov "$ref_grid" "$work/sceneref.pov"
"$bench" render "$all" "$ref_samples" "$ref_light" "$work/ours_ref.png" plain >/dev/null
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
  plain_t=$(seconds "$bench" render "$all" "$our_samples" "$light" "$work/plain.png" plain)
  adaptive_t=$(seconds ours "$all" "$our_samples" "$light" "$work/adaptive.png")
  printf "%-14s %12.3f %12.3f %14s %14s\n" "$light" "$plain_t" "$adaptive_t" \
    "$(rms "$work/plain.png" "$work/ours_ref.png")" "$(rms "$work/adaptive.png" "$work/ours_ref.png")"
done
