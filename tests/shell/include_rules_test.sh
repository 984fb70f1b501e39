# The include check catches a breach of each rule, and lets a .cpp call against the arrow.
source "$(dirname "$0")/support.sh"

# check STATUS FILE INCLUDED
check() {
  rm -rf src
  mkdir -p "src/$(dirname "$2")"
  echo "#include \"$3\"" >"src/$2"
  expect "$1" '^' bash -c '"$0" src; status=$?; echo; exit $status' "$source_root/scripts/check-includes"
}

check 1 engine/scene/a.cpp core/b.h
check 1 ui/a.cpp platform/b.h
check 1 core/a.h data/b.h
check 1 map/a.cpp content/b.h
check 0 core/a.cpp data/b.h
check 0 map/a.h homeland/b.h
