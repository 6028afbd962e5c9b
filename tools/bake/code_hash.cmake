file(GLOB_RECURSE sources ${FOLDER}/*.cpp ${FOLDER}/*.hpp)
foreach(source ${sources})
  file(SHA1 ${source} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA1 digest "${digests}")
file(WRITE ${OUTPUT}
     "#include <string_view>\nnamespace slots::bake {\nstd::string_view ${FUNCTION}() { return \"${digest}\"; }\n}\n")
