// Working memory of the subdivision driver.
#include "subdivision/VemoSubdivObjWork.h"

// The records that point at topologies go first.
void VemoSubdivObjWork::Reset() {
  Net.Reset();
  Limit.Reset();
  Samples.Reset();
  NumPnt4.Reset();
  NumPnt3.Reset();
  Rebuilt.Reset();
  Tmp.Reset();
  Near3.Reset();
  Local3.Reset();
  Level2.Reset();
  Level1.Reset();
  Cage.Reset();
  Rows.Reset();
  Next.Reset();
}
