# Include roots per layer. A library reaches only the roots of itself and of what it links, so its
# link line is also what it may include. The roots are folders of symbolic links in the build tree,
# so includes keep their spelling ("engine/core/world.h", "combat/hero/player_combat.h"):
#   include/<engine library>/engine/<folder>/  the folder's headers, less those of its drivers;
#   include/<driver>/engine/<folder>/          the driver's own headers;
#   include/<library>/<folder>                 a folder of src/ for the game, content and the app.
# So the engine reaches no game header, and the game reaches no driver header.
set(BRAWLER_INCLUDE_ROOTS ${PROJECT_BINARY_DIR}/include)

# Declares the library of one engine service in src/engine/<folder>: its interface, its dummies and
# doubles and its pure code. Every header of the folder is in its root until a driver claims it.
function(brawler_engine_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC brawler_options)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set(root ${BRAWLER_INCLUDE_ROOTS}/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/engine/${folder})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header IN LISTS headers)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/engine/${folder}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC ${root})
  set_property(DIRECTORY PROPERTY BRAWLER_ENGINE_ROOT ${root})
endfunction()

# Declares a driver of the folder's service over a third-party library, after the service's library.
# The headers among its sources move from the service's root to the driver's own, so only what
# links the driver can include them. All its sources are listed for the layering test.
function(brawler_engine_driver name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC brawler_options)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  get_directory_property(service_root BRAWLER_ENGINE_ROOT)
  if(NOT service_root)
    message(FATAL_ERROR "${name}: declare the service's library with brawler_engine_library first")
  endif()
  set(root ${BRAWLER_INCLUDE_ROOTS}/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/engine/${folder})
  foreach(source IN LISTS ARGN)
    if(source MATCHES "\\.h$")
      file(REMOVE ${service_root}/engine/${folder}/${source})
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${root}/engine/${folder}/${source} SYMBOLIC)
    endif()
    set_property(GLOBAL APPEND PROPERTY BRAWLER_DRIVER_FILES "engine/${folder}/${source} ${name}")
  endforeach()
  target_include_directories(${name} PUBLIC ${root})
endfunction()

# Declares a library of the game, content or the app; its root holds the named folders of src/
# that exist (the game names its subsystems before all of them are there).
function(brawler_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;SOURCES" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC brawler_options)
  set(root ${BRAWLER_INCLUDE_ROOTS}/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARG_FOLDERS)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${name} PUBLIC ${root})
endfunction()

# Writes the lists the layering test reads into `folder`: every driver file with its driver, and
# for every test program each library of the project it links, directly or through others, as
# "test test-folder library library-folder" with folders from the source root.
function(brawler_write_layering_lists folder)
  get_property(files GLOBAL PROPERTY BRAWLER_DRIVER_FILES)
  list(JOIN files "\n" text)
  file(WRITE ${folder}/driver_files.txt "${text}\n")
  set(lines "")
  get_property(tests GLOBAL PROPERTY BRAWLER_TEST_PROGRAMS)
  foreach(test IN LISTS tests)
    get_target_property(test_folder ${test} SOURCE_DIR)
    file(RELATIVE_PATH test_folder ${PROJECT_SOURCE_DIR} ${test_folder})
    set(linked "")
    set(queue ${test})
    while(queue)
      list(POP_FRONT queue current)
      get_target_property(direct ${current} LINK_LIBRARIES)
      get_target_property(through ${current} INTERFACE_LINK_LIBRARIES)
      foreach(library IN LISTS direct through)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" library "${library}")
        if(TARGET ${library} AND NOT library IN_LIST linked)
          list(APPEND linked ${library})
          list(APPEND queue ${library})
        endif()
      endforeach()
    endwhile()
    foreach(library IN LISTS linked)
      get_target_property(imported ${library} IMPORTED)
      if(NOT imported)
        get_target_property(library_folder ${library} SOURCE_DIR)
        file(RELATIVE_PATH library_folder ${PROJECT_SOURCE_DIR} ${library_folder})
        if(library_folder STREQUAL "")
          set(library_folder .)
        endif()
        string(APPEND lines "${test} ${test_folder} ${library} ${library_folder}\n")
      endif()
    endforeach()
  endforeach()
  file(WRITE ${folder}/test_links.txt "${lines}")
endfunction()
