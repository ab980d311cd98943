// OrvaltTessMesh: the library's side of the peer benchmark. The cage is filled into an input
// mesh once; every run is the client's pipeline on kept handles (Input, Gen_MkPrm_Tess at one
// level on every edge, Output_DstShare), so each call overwrites the objects of the one before.
// A VemoSDK_Enable must be alive while it runs.
#pragma once

#include <vector>

#include "BenchCages.h"
#include "MeshSummary.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "sdk/VemoExec.h"

class OrvaltTessMesh {
 public:
  OrvaltTessMesh(const bench::Cage& cage, unsigned char level);
  OrvaltTessMesh(const OrvaltTessMesh&) = delete;
  OrvaltTessMesh& operator=(const OrvaltTessMesh&) = delete;

  // One whole run from the input mesh to the shared-vertex triangle mesh.
  void Run();
  unsigned long NumVertex();
  unsigned long NumTriangle();
  MeshSummary Summary();

 private:
  const unsigned char m_Level;
  VemoExec m_Exec;
  VemoElmObjSrcIdxFaceSet_Object_IF m_Mesh;
  VemoElmObjSrcGen_Object_IF m_Gen;
  VemoElmObjDstTess_Object_IF m_Tess;
  VemoElmObjDstIdxFaceShare_Object_IF m_Out;
  std::vector<unsigned char> m_Levels;
};
