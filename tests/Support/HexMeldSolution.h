#pragma once

namespace Veltra {

/// The drags that win the playable from its starting board. Every fourth delivers an order, paying 600, 1000 and 800.
inline constexpr struct {
    const char* From;
    const char* To;
} HexMeldSolution[] = {
    {"cell_3_1", "cell_3_2"}, {"cell_3_2", "cell_2_3"}, {"cell_2_3", "cell_2_4"}, {"cell_2_4", "cell_3_4"},
    {"cell_4_4", "cell_4_3"}, {"cell_5_2", "cell_4_5"}, {"cell_4_5", "cell_3_5"}, {"cell_3_5", "cell_2_6"},
    {"cell_2_2", "cell_1_2"}, {"cell_0_2", "cell_0_3"}, {"cell_0_3", "cell_1_5"}, {"cell_1_5", "cell_1_4"},
};

} // namespace Veltra
