# Sets <variable> to every source file below the given folders.
function(sorvane_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# An object library of every source file below the given folders. Its code ends up only in the targets that link it
# directly, so that each process holds one copy of it.
function(sorvane_layer name)
    sorvane_sources(sources ${ARGN})
    add_library(${name} OBJECT ${sources})
    sorvane_precompile(${name})
endfunction()

# Precompiles the standard headers that nearly every file includes, and any further ones given.
function(sorvane_precompile name)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <set> <span> <string>
        <string_view> <unordered_map> <variant> <vector> ${ARGN})
endfunction()
