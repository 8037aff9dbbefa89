// Writing the placeholder files: folders made as needed, existing files never replaced.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

struct WriteTally {
    int written = 0;
    int kept = 0;   // already there, left alone
    int failed = 0; // reported on stderr
};

// Writes bytes to folder + gamePath (backslashes become '/'), creating the folders on the way.
// A file that exists already is kept as it is.
void WriteNewFile(const std::string& folder, const char* gamePath, const Bytes& bytes, WriteTally* tally);

void PutLe16(Bytes& out, uint32_t v);
void PutLe32(Bytes& out, uint32_t v);
void PutBe16(Bytes& out, uint32_t v);
void PutBe32(Bytes& out, uint32_t v);
void PutTag(Bytes& out, const char* fourChars);
