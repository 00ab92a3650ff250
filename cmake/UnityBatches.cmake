# unity_batches(target batch_size source...): compiles the target's sources in batches, each batch one
# translation unit. Batch size 0 puts every source into one unit; 1 compiles each source alone.
#
# CMake's own batches cut the source list every `batch_size` files, so one file added near the front
# moves every later file into another batch and every batch recompiles. Here a batch ends where a file
# name's hash says so (at least half `batch_size` files, never more): a new file changes the batch it
# joins and seldom another, and each batch is named after its first file, so the other batches keep their
# names and their compiled objects. A batch compiles on one core, so `batch_size` bounds the rebuild
# after one test file changes. UNITY_GROUP_PREFIX, when set, starts the batch names in place of the
# target's name (a target batched one folder at a time names its batches after the folder).
function(unity_batches target batch_size)
  if(batch_size EQUAL 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    return()
  endif()
  if(batch_size LESS_EQUAL 0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    return()
  endif()
  math(EXPR shortest "${batch_size} / 2")
  math(EXPR spread "${batch_size} - ${shortest}")
  set(group "")
  set(count 0)
  foreach(source ${ARGN})
    get_filename_component(name ${source} NAME_WE)
    string(SHA1 hash "${name}")
    string(SUBSTRING ${hash} 0 6 hash)
    math(EXPR cut "0x${hash} % ${spread}")
    if(group STREQUAL "" OR count GREATER_EQUAL batch_size OR (count GREATER_EQUAL shortest AND cut EQUAL 0))
      if(DEFINED UNITY_GROUP_PREFIX)
        string(MAKE_C_IDENTIFIER "${UNITY_GROUP_PREFIX}_${name}" group)
      else()
        string(MAKE_C_IDENTIFIER "${target}_${name}" group)
      endif()
      set(count 0)
    endif()
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    math(EXPR count "${count} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
