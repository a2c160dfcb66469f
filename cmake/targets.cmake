# All floors together. They are object libraries, so that the linker keeps the component types, which register
# themselves and which often only a template names.
add_library(brenix_framework INTERFACE)

function(brenix_add_to_framework target)
  target_link_libraries(brenix_framework INTERFACE ${target} $<TARGET_OBJECTS:${target}>)
endfunction()

# The classes of every .proto file in a folder, included as "proto/NAME.pb.h".
function(brenix_messages folder)
  file(GLOB schemas CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.proto)
  set(out ${PROJECT_BINARY_DIR}/generated)
  file(MAKE_DIRECTORY ${out})
  foreach(schema ${schemas})
    string(REGEX REPLACE "\\.proto$" "" stem ${out}/${schema})
    add_custom_command(OUTPUT ${stem}.pb.cc ${stem}.pb.h DEPENDS ${schema}
      COMMAND ${PROTOC} --cpp_out=${out} ${schema} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    list(APPEND sources ${stem}.pb.cc)
  endforeach()
  add_library(brenix_proto OBJECT ${sources})
  target_include_directories(brenix_proto SYSTEM PUBLIC ${out})
  target_link_libraries(brenix_proto PUBLIC PkgConfig::Protobuf)
  brenix_add_to_framework(brenix_proto)
endfunction()

# A floor of src/, on top of the one declared before it. Further arguments are the libraries that it brings in.
function(brenix_floor name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  add_library(brenix_${name} OBJECT ${sources})
  target_include_directories(brenix_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(brenix_${name} PUBLIC ${floor_below} ${ARGN})
  brenix_add_to_framework(brenix_${name})
  set(floor_below brenix_${name} PARENT_SCOPE)
endfunction()

# Everything of a program but its main(), so that tests can link it.
function(brenix_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(brenix_${name} STATIC ${sources})
  target_include_directories(brenix_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(brenix_${name} PUBLIC ${ARGN})
endfunction()

function(brenix_program name folder library)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${library} brenix_framework)
endfunction()
