# Installs the built library into a staging prefix, checks what the shared library exports,
# then configures, builds and runs an outside consumer against the installed CMake package.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${STAGE_DIR}" "${WORK_DIR}")
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${STAGE_DIR}")

foreach(required include/Orvalt_SDK/Orvalt_SDK.h include/Orvalt_SDK/foundation/VemoVec3.h)
  if(NOT EXISTS "${STAGE_DIR}/${required}")
    message(FATAL_ERROR "missing after install: ${required}")
  endif()
endforeach()
file(GLOB_RECURSE pc_files "${STAGE_DIR}/*/Orvalt_SDK.pc")
if(NOT pc_files)
  message(FATAL_ERROR "missing after install: Orvalt_SDK.pc")
endif()
file(GLOB_RECURSE sonames "${STAGE_DIR}/*/libOrvalt_SDK.so.0")
if(NOT sonames)
  message(FATAL_ERROR "missing after install: libOrvalt_SDK.so.0 (SOVERSION)")
endif()

# Exported classes are visible; the internal matrix and frame operations are not.
find_program(NM nm)
if(NM)
  run(${NM} -D -C --defined-only "${LIBRARY_FILE}")
  foreach(public "VemoAxis2::RegularAxis(" "gVemoMath()" "VemoMat3x4::RotateXSub(" "VemoExec::Gen_MkPrm_Tess(")
    string(FIND "${run_output}" "${public}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "not exported: ${public}")
    endif()
  endforeach()
  foreach(internal "VemoMat3x4::Multiply(" "VemoMat3x4::Translation(" "VemoMat3x4::Rotate("
          "VemoMat3x4::InvRotate(" "VemoMat3x4::DotFrames(" "VemoAxis2::Frame3("
          "VemoAxis2::FromMainAxis(")
    string(FIND "${run_output}" "${internal}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "internal operation exported: ${internal}")
    endif()
  endforeach()
endif()

run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}"
  "-DCMAKE_PREFIX_PATH=${STAGE_DIR}"
  "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
  "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
  "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}"
  "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}")
run(${CMAKE_COMMAND} --build "${WORK_DIR}")
run("${WORK_DIR}/consumer")
message(STATUS "${run_output}")
