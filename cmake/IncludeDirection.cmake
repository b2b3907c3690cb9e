# Keeps the code flowing one way: a folder of src/ includes only the folders below it, and reaches up only
# through its seam files. Run as a script (the tests register it):
#
#   cmake -DSOURCE_DIR=<tree holding src/> [-DALLOWED=<file>] -P cmake/IncludeDirection.cmake
#
# It fails naming the file and the include of every upward include made outside a seam file, unless the
# allowed list names it; it also fails for an allowed entry that no longer occurs, so that the list only
# shrinks. It prints the upward includes made through seams, and their count.
cmake_minimum_required(VERSION 3.25)

# The folders of src/, bottom up: a folder may include the folders before it in this list. Each line says
# what the folder owns and why it sits there.
set(folder_order
  engine    # objects, components, frame order, scenes, motion, UI toolkit, input, audio: knows no game
  platform  # the device and the outside services' stand-ins; their screens are drawn with the engine's UI
  data      # the designers' data assets as plain structs and their checked loading: read by every feature
  frame     # start-up, managers, storage and the player record, time, views: the frame every feature fills
  economy   # currencies, rewards, purchases, ads, store, top bar: what the board and the town pay and earn
  tutorial  # which tutorials run and are done, and the nudge hand: the board, orders and town ask and start
  board     # the merge board, its items, input, rules and views: spends and earns through the economy
  orders    # orders, tasks, daily tasks and the weekly track: read the board's items and pay rewards
  town      # the town's areas, buildings, story, discovery and heroes: bought with what orders earn
  services  # analytics, remote configuration, notifications, rate-us, terms, updates: watch the features
  liveops   # the shop, offers and live events: sit on every feature below and sell into it
  devtools  # the developer panel and its tools: reach into every feature to set up a state
  scenes    # the builders of the scenes: put the objects, components and views of every feature together
  app       # main(): command line, configuration, back-end choice and the frame loop
)

# The seam files: the one place of a folder (or sub-folder) where it reaches the folders above it. Each
# names the file without its extension, so that header and source are both the seam.
set(seam_files
  board/BoardServices
  board/bubbles/BubbleServices
  board/input/InputServices
  board/items/ChestServices
  board/items/ItemKindServices
  board/materials/MaterialServices
  board/rules/RuleServices
  board/sources/SourceServices
  board/storage/StorageServices
  economy/EconomyNeighbours
  economy/ads/AdNeighbours
  economy/currency/CurrencyNeighbours
  economy/store/StoreNeighbours
  frame/ui/HomeNeighbours
  liveops/ShopNeighbours
  orders/OrderServices
  town/TownServices
  town/discovery/ui/DiscoveryNeighbours
  town/ui/HeroNeighbours
  tutorial/TutorialNeighbours
)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "IncludeDirection: give -DSOURCE_DIR=<the tree that holds src/>")
endif()
set(src "${SOURCE_DIR}/src")

set(failures "")
file(GLOB top_entries RELATIVE "${src}" "${src}/*")
foreach(entry IN LISTS top_entries)
  if(IS_DIRECTORY "${src}/${entry}" AND NOT entry IN_LIST folder_order)
    string(APPEND failures "  src/${entry}/ has no place in the folder order\n")
  endif()
endforeach()

set(allowed "")
if(ALLOWED)
  file(STRINGS "${ALLOWED}" allowed_lines)
  foreach(line IN LISTS allowed_lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    list(APPEND allowed "${line}")
  endforeach()
endif()

set(seen_allowed "")
set(through_seams "")
set(still_allowed "")
file(GLOB_RECURSE sources RELATIVE "${src}" "${src}/*.hpp" "${src}/*.cpp")
list(SORT sources)
foreach(file IN LISTS sources)
  string(REGEX MATCH "^[^/]+" own "${file}")
  list(FIND folder_order "${own}" own_rank)
  if(own_rank LESS 0)
    continue()  # named above as a folder without a place
  endif()
  string(REGEX REPLACE "\\.[^./]+$" "" stem "${file}")
  file(STRINGS "${src}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" target "${line}")
    string(REGEX MATCH "^[^/]+" folder "${target}")
    list(FIND folder_order "${folder}" rank)
    if(rank LESS_EQUAL own_rank)
      continue()  # its own folder, one below, or no folder of src/ at all
    endif()
    set(entry "src/${file} -> ${target}")
    if(stem IN_LIST seam_files)
      list(APPEND through_seams "${entry}")
    elseif(entry IN_LIST allowed)
      list(APPEND seen_allowed "${entry}")
      list(APPEND still_allowed "${entry}")
    else()
      string(APPEND failures "  ${entry}: ${own}/ may not include ${folder}/ (above it) outside its seam file\n")
    endif()
  endforeach()
endforeach()

foreach(entry IN LISTS allowed)
  if(NOT entry IN_LIST seen_allowed)
    string(APPEND failures "  ${entry}: listed as allowed but no longer made; take it off ${ALLOWED}\n")
  endif()
endforeach()

list(LENGTH through_seams seam_count)
list(JOIN through_seams "\n  " seam_text)
message(STATUS "Upward includes through seam files: ${seam_count}\n  ${seam_text}")
list(LENGTH still_allowed left_count)
if(left_count GREATER 0)
  list(JOIN still_allowed "\n  " left_text)
  message(STATUS "Upward includes outside seam files still to mend: ${left_count}\n  ${left_text}")
endif()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "Includes that go against the folder order:\n${failures}")
endif()
