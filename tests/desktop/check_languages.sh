#!/usr/bin/env bash
# Every language the game speaks is spoken by its launcher and its AppStream
# data as well: each translatable key of the launcher and each text element of
# the metadata has a version in that language.
# Usage: check_languages.sh <launcher.desktop> <metainfo.xml> <language>...
launcher=$1 metainfo=$2
shift 2
status=0
for language in "$@"; do
  for key in Name GenericName Comment Keywords; do
    if ! grep -q "^$key\[$language\]=." "$launcher"; then
      echo "$launcher: no $key[$language]"
      status=1
    fi
  done
  for element in name summary p li developer_name caption; do
    english=$(grep -c "<$element>" "$metainfo")
    translated=$(grep -c "<$element xml:lang=\"$language\">" "$metainfo")
    if ((translated != english)); then
      echo "$metainfo: $translated of the $english <$element> texts in $language"
      status=1
    fi
  done
done
exit $status
