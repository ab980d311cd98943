// The list of test shapes the measuring tools and the table tests over every shape go through:
// every cage of the shared test groups and the shared fault cages once, a name met again with
// another cage given a suffix.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "shapes/VemoTestShapes.h"
#include "support/VemoTestCompare.h"

namespace shapes {

// Every cage of the test groups once; a name met again with another cage gets a suffix.
inline std::vector<Shape> TestShapes() {
  std::vector<Shape> all;
  for (const auto& group :
       {AllCages(), SubdivisionAndPatchCages(), TessellationCages(),
        std::vector<Shape>{Cap64VCrease(), Cap64CreasedTriangle(), Cap64TurningCrease(),
                           Cap64CreasedU(), RandomCreasedPole(64, 2), RandomCreasedPole(64, 8),
                           RandomCreasedPole(360, 1)},
        SharedFaultCages()}) {
    for (Shape s : group) {
      bool known = false;
      int sameName = 0;
      for (const Shape& o : all) {
        if (o.Name != s.Name && o.Name.rfind(s.Name + "#", 0) != 0) continue;
        ++sameName;
        known =
            known ||
            (o.Face == s.Face && o.Pos.size() == s.Pos.size() &&
             std::equal(o.Pos.begin(), o.Pos.end(), s.Pos.begin(),
                        [](const VemoVec3& a, const VemoVec3& b) { return vemotest::Same(a, b); }));
      }
      if (known) continue;
      if (sameName > 0) s.Name += "#" + std::to_string(sameName + 1);
      all.push_back(s);
    }
  }
  return all;
}

}  // namespace shapes
