# Run as `cmake -DROOT=<source folder> -P CheckFloors.cmake`: fails when a library includes a
# header of a library on a higher floor, or of a sibling on its own floor that it may not use.
# The floors are the order the libraries build in; tools/ stand above them all.
cmake_policy(SET CMP0057 NEW)
set(floors
  platform:1 controls:2 updater:2 league:3 storage:4 engine:4 ai:4
  gameday:5 roster:5 personnel:5 teamplan:5 season:6 franchise:6 history:7 app:8 editor:9 tools:10)
# Siblings on one floor that one of them builds on.
set(may_use personnel>roster)

foreach(entry ${floors})
  string(REPLACE ":" ";" pair ${entry})
  list(GET pair 0 lib)
  list(GET pair 1 level)
  set(floor_${lib} ${level})
  list(APPEND libs ${lib})
endforeach()

set(faults "")
foreach(lib ${libs})
  file(GLOB_RECURSE sources ${ROOT}/${lib}/*.h ${ROOT}/${lib}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([a-z]+)/.*" "\\1" used "${line}")
      if(used STREQUAL lib OR NOT DEFINED floor_${used})
        continue()
      endif()
      set(mine ${floor_${lib}})
      set(theirs ${floor_${used}})
      if(theirs GREATER mine OR (theirs EQUAL mine AND NOT "${lib}>${used}" IN_LIST may_use))
        file(RELATIVE_PATH shown ${ROOT} ${source})
        string(APPEND faults "  ${shown}: ${lib} (floor ${mine}) includes ${used} (floor ${theirs})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that run up the floors:\n${faults}")
endif()
