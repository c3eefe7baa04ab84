# Every target of the project gets the same warnings; third-party headers come in as system headers.
add_library(brawler_options INTERFACE)
target_compile_options(brawler_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
if(BRAWLER_WERROR)
  target_compile_options(brawler_options INTERFACE -Werror)
endif()
# g++ 12 reports std::string concatenation as overlapping copies when optimising (its bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(brawler_options INTERFACE -Wno-restrict)
endif()
if(BRAWLER_SANITIZE)
  target_compile_options(brawler_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(brawler_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
# Every library gets libFuzzer's coverage hooks; only the fuzz targets link its driver.
if(BRAWLER_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "BRAWLER_FUZZ needs clang++ (cmake --preset fuzz)")
  endif()
  # clang 14 cannot emit the function-type check's prologue in a coroutine that has coverage hooks
  # ("Cannot represent a difference across sections"), so the fuzz build goes without that one check.
  target_compile_options(brawler_options INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
