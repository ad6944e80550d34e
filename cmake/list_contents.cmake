# cmake -DFOLDER=<folder> -P list_contents.cmake
# Writes the names of a folder's files into its contents.txt, by which the game checks its installation.

file(GLOB_RECURSE names RELATIVE "${FOLDER}" "${FOLDER}/*")
list(FILTER names EXCLUDE REGEX "game\\.properties") # either of the configuration's two copies will do
list(JOIN names "\n" lines)
file(WRITE "${FOLDER}/contents.txt" "${lines}\n")
