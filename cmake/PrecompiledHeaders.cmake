# Precompiled headers that hold system headers only (the standard library, GoogleTest).
#
# The compiler's precompiled file differs from build to build even for the same input, which would make
# the compiler cache miss every file that uses it in a fresh clone. Beside it we write a checksum file
# made of what the precompiled file is built from (compiler, flags, header list); with the
# `pch_external_checksum` sloppiness the cache hashes that file instead of the precompiled one.

# The compiler cache is told to accept precompiled headers and to use the checksum files.
function(use_compiler_cache program)
  set(launcher env CCACHE_SLOPPINESS=pch_defines,time_macros,pch_external_checksum ${program})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
endfunction()

# system_precompiled_headers(target <header>...): `target` compiles with a precompiled header made of
# the given system headers; other targets may share it with target_precompile_headers(REUSE_FROM).
function(system_precompiled_headers target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(suffix pch)
  else()
    set(suffix gch)
  endif()
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  get_directory_property(options COMPILE_OPTIONS)
  set(inputs "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} ${CMAKE_CXX_COMPILER}"
             "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}} ${options} std ${CMAKE_CXX_STANDARD}"
             "${ARGN}" "${GTest_VERSION}")
  string(SHA256 checksum "${inputs}")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir)
  file(WRITE ${dir}/cmake_pch.hxx.${suffix}.sum.new "${checksum}\n")
  configure_file(${dir}/cmake_pch.hxx.${suffix}.sum.new ${dir}/cmake_pch.hxx.${suffix}.sum COPYONLY)
endfunction()
