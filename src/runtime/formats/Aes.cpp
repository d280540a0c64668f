#include "runtime/formats/Aes.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace qm::Aes {
namespace {

const unsigned char* input(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* output(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace

QByteArray applyOfb(const QByteArray& key, const QByteArray& vector, const QByteArray& bytes) {
    if (key.size() != KEY_BYTES || vector.size() != VECTOR_BYTES)
        throw std::invalid_argument("AES-256 takes a key of 32 bytes and a vector of 16");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    QByteArray result(bytes.size(), '\0');
    int size = static_cast<int>(bytes.size());
    if (!cipher || !EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_ofb(), nullptr, input(key), input(vector)) ||
        !EVP_EncryptUpdate(cipher.get(), output(result), &size, input(bytes), size))
        throw std::runtime_error("AES-256 is not available");
    return result;
}

QByteArray randomBytes(int count) {
    QByteArray bytes(count, '\0');
    if (RAND_bytes(output(bytes), count) != 1)
        throw std::runtime_error("the system gives no random bytes");
    return bytes;
}

} // namespace qm::Aes
