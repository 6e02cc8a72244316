#!/usr/bin/env bash
# A mural beyond one picture: the picture the renderer's options describe,
# drawn as COLUMNS x ROWS crops by independent renderer processes under GNU
# parallel, and joined by libvips into one image, or into a zoomable web view
# (vips dzsave) when OUTPUT ends in .dz. Each crop is to the pixel that part
# of the whole picture, so the join shows no seams.
#
#   bash scripts/mural.sh 4 4 floor.png --lines-file examples/penrose.star \
#       --radius 400 --scale 0.6 --geometry exact
#   bash scripts/mural.sh 8 8 floor.dz ...    # floor_files/ and floor.dzi
#
# The crops are PNGs in a scratch folder, removed at the end; JOBS (default:
# the cores) runs that many at once; RENDERER names the renderer (default:
# build/render/rombalux-render). On a cluster, run the crops as a job array
# instead (docs/mural.md) and join them the same way.
set -euo pipefail

if (($# < 3)); then
  echo "usage: bash scripts/mural.sh COLUMNS ROWS OUTPUT.png|OUTPUT.dz RENDERER-OPTIONS..." >&2
  exit 64
fi
columns=$1 rows=$2 output=$3
shift 3
[[ $columns =~ ^[1-9][0-9]*$ && $rows =~ ^[1-9][0-9]*$ ]] || {
  echo "mural.sh: COLUMNS and ROWS are whole numbers from 1" >&2
  exit 64
}
renderer=${RENDERER:-$(dirname "$0")/../build/render/rombalux-render}
for tool in vips parallel; do
  command -v "$tool" >/dev/null || {
    echo "mural.sh: $tool is missing (Debian: apt-get install libvips-tools parallel)" >&2
    exit 69
  }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The whole picture's size, as the renderer reports it for a crop of one pixel.
size=$("$renderer" "$@" --verbose --crop 0,0,1,1 -o "$scratch/size.png" 2>&1 >/dev/null |
  sed -n 's/^rombalux-render: a picture of \([0-9]*\)x\([0-9]*\) pixels$/\1 \2/p')
[[ -n $size ]] || {
  echo "mural.sh: the renderer draws no tile picture with these options" >&2
  exit 65
}
read -r width height <<<"$size"
# Every crop but the last of a row or column is the side divided by their
# number, rounded up, since vips arrayjoin puts the parts in cells of one size;
# the last is what is left.
cell_width=$(( (width + columns - 1) / columns ))
cell_height=$(( (height + rows - 1) / rows ))
(( (columns - 1) * cell_width < width && (rows - 1) * cell_height < height )) || {
  echo "mural.sh: a picture of ${width}x${height} pixels does not part into $columns by $rows crops" >&2
  exit 64
}
crops=()
for ((r = 0; r < rows; ++r)); do
  y=$((r * cell_height))
  h=$(( r + 1 < rows ? cell_height : height - y ))
  for ((c = 0; c < columns; ++c)); do
    x=$((c * cell_width))
    w=$(( c + 1 < columns ? cell_width : width - x ))
    crops+=("$x,$y,$w,$h $(printf '%s/crop-%05d-%05d.png' "$scratch" "$r" "$c")")
  done
done

# -q: parallel would otherwise hand the words to a shell, which would split a
# name with a space and run what a name's $(...) says.
printf '%s\n' "${crops[@]}" |
  parallel -q --halt now,fail=1 -j "${JOBS:-$(nproc)}" --colsep ' ' "$renderer" "$@" --crop {1} -o {2}

parts=()
for crop in "${crops[@]}"; do parts+=("${crop#* }"); done
# The cells of the last column and row reach beyond the picture: it is cut out.
vips arrayjoin "${parts[*]}" "$scratch/joined.v" --across "$columns"
# Made whole beside the output, on its file system, and only then given its
# name: an interrupted or failed join leaves the output as it was.
staged=$(mktemp -d "$(dirname "$output")/.mural-XXXXXXXX")
trap 'rm -rf "$scratch" "$staged"' EXIT
name=$(basename "$output")
case $output in
  *.dz)
    vips extract_area "$scratch/joined.v" "$scratch/mural.v" 0 0 "$width" "$height"
    vips dzsave "$scratch/mural.v" "$staged/${name%.dz}"
    rm -rf "${output%.dz}_files"
    mv "$staged/${name%.dz}_files" "${output%.dz}_files"
    mv -f "$staged/${name%.dz}.dzi" "${output%.dz}.dzi"
    ;;
  *)
    vips extract_area "$scratch/joined.v" "$staged/$name" 0 0 "$width" "$height"
    mv -f "$staged/$name" "$output"
    ;;
esac
echo "mural.sh: ${width}x${height} pixels in $((columns * rows)) crops: $output" >&2
