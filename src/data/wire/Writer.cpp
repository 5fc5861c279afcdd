/*
 * Appends each field, header and value, to one growing byte string through a short-lived protozero
 * writer, so fields stand in the order of the calls.
 */
#include "data/wire/Writer.h"

#include <protozero/pbf_writer.hpp>

namespace game::wire {

// A negative value takes ten bytes, being sign-extended to 64 bits.
void Writer::Write(uint32_t number, int32_t value) {
    protozero::pbf_writer(m_bytes).add_int32(number, value);
}

void Writer::Write(uint32_t number, uint32_t value) {
    protozero::pbf_writer(m_bytes).add_uint32(number, value);
}

void Writer::Write(uint32_t number, float value) {
    protozero::pbf_writer(m_bytes).add_float(number, value);
}

void Writer::WriteBytes(uint32_t number, std::string_view bytes) {
    protozero::pbf_writer(m_bytes).add_bytes(number, bytes.data(), bytes.size());
}

} // namespace game::wire
