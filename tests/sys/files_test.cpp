// Reading whole files.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/bmp_writer.h"
#include "support/harness.h"
#include "sys/files.h"

// Writes patterned files of chosen lengths, reads them back through SysReadWholeFile and compares
// the bytes, then does the same for a pipe. A null return means success; otherwise the return is
// the reason as text, and the size must stay 0. The lengths sit on and beside 65536, and a length
// equal to the limit is still accepted.
TEST(Files, AWholeFileIsReadAtEveryLengthAndRefusedAboveTheLimit) {
    const std::string folder = harness::TempFolder("files_read");
    struct Case {
        size_t length, limit;
        bool refused;
    };
    const Case cases[] = {
        {0, 10, false},       {1, 1, false},           {65535, SIZE_MAX, false}, {65536, 65536, false},
        {65537, 65536, true}, {300001, 300001, false}, {300001, 300000, true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(c.length);
        // The i / 251 term keeps the pattern from repeating every 256 bytes, so a lost or doubled
        // block shows: byte 0 is 0, while byte 65536 is 261 cut to 5.
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 31 + i / 251);
        const std::string path = folder + std::to_string(c.length) + ".bin";
        ASSERT_TRUE(harness::WriteFile(path, bytes));
        std::FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        SysFileBytes read;
        const char* why = SysReadWholeFile(f, &read, c.limit);
        std::fclose(f);
        if (c.refused) {
            EXPECT_STREQ(why, "file too large") << c.length;
            EXPECT_EQ(read.size, 0u) << c.length;
            continue;
        }
        EXPECT_EQ(why, nullptr) << c.length;
        ASSERT_EQ(read.size, c.length);
        EXPECT_EQ(std::vector<uint8_t>(read.data.get(), read.data.get() + read.size), bytes) << c.length;
    }
}

TEST(Files, AFileOfUnknownLengthIsReadToItsEnd) {
    // A pipe tells no length: the buffer grows until the writer is done.
    std::FILE* f = popen("head -c 200000 /dev/zero | tr '\\0' 'x'", "r");
    ASSERT_NE(f, nullptr);
    SysFileBytes read;
    EXPECT_EQ(SysReadWholeFile(f, &read), nullptr);
    pclose(f);
    // Stops the test on a wrong size, before a string is built from it.
    ASSERT_EQ(read.size, 200000u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(read.data.get()), read.size),
              std::string(200000, 'x'));
}
