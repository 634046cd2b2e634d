# Warnings for every target of ours; sanitizers for the asan preset.
function(gs_apply_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                           -Wnull-dereference -Wimplicit-fallthrough)
  # GCC 12's -Wrestrict misreads libstdc++'s operator+(const char*, std::string&&) once inlined
  # ("memcpy accessing 9223372036854775810 or more bytes at offset -3": GCC bug 105329), so an
  # optimised build flags every `"x" + std::string(y)`. Off for GCC 12 only.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
    # The same inlining at link-time optimisation makes -Wstringop-overflow misread libstdc++'s
    # short-string copies ("writing 33 bytes into a region of size 16").
    if(CMAKE_INTERPROCEDURAL_OPTIMIZATION)
      target_link_options(${target} PRIVATE -Wno-stringop-overflow)
    endif()
  endif()
  if(GS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(GS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build instruments every library for coverage, so the fuzzer sees inside them.
if(GS_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
