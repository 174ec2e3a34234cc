/*
 * Keeps an RSA key pair in a PEM file in the printer's folder and uses it through OpenSSL to sign
 * blocks without padding. ensureSigningKey creates the file once; publicKeyPem and signBlock read
 * it again at each call, so no key is cached between calls. recoverBlock is the counterpart of
 * signBlock and needs only the public PEM. Each OpenSSL object sits in a unique_ptr with its own
 * free function, so early returns release it.
 */
#include "runtime/reports/SigningKey.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <unistd.h>

#include <memory>
#include <system_error>

namespace zavro::emu {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Context = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;

std::filesystem::path keyFile(const std::filesystem::path& folder) {
    return folder / kSigningKeyFileName;
}

// The pointer leads into the BIO's own buffer, so the text has to be copied out before the BIO is
// freed.
std::string bioText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

// Writes the PEM into a new file that only its owner may read; an existing file is left alone.
bool writePrivate(const std::filesystem::path& file, const std::string& pem, std::string& error) {
    // O_EXCL makes the call fail if the file exists, so two processes starting together cannot
    // overwrite each other's key. The mode is given at creation, leaving no moment when others
    // could read the file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error =
            "não foi possível criar a chave " + file.string() + ": " + std::system_category().message(errno);
        return false;
    }
    std::size_t written = 0;
    // write may accept fewer bytes than asked, so the loop goes on from the count reached.
    while (written < pem.size()) {
        const ssize_t n = ::write(fd, pem.data() + written, pem.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // The key counts as made only once fsync has also succeeded.
    const bool ok = written == pem.size() && ::fsync(fd) == 0;
    ::close(fd);
    // A partial file must go: ensureSigningKey takes the file's existence as proof of a key, so a
    // leftover would keep a usable one from being made.
    if (!ok) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        error = "não foi possível gravar a chave " + file.string();
    }
    return ok;
}

// A missing file and one that does not parse both end as a null key with error set, so callers
// need only test the key.
Key readPrivate(const std::filesystem::path& folder, std::string& error) {
    Key key(nullptr, &EVP_PKEY_free);
    const Bio bio(BIO_new_file(keyFile(folder).c_str(), "r"), &BIO_free);
    if (bio) {
        key.reset(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    }
    if (!key) {
        error = "não foi possível ler a chave " + keyFile(folder).string();
    }
    return key;
}

}  // namespace

bool ensureSigningKey(const std::filesystem::path& folder, std::string& error) {
    std::error_code ignored;
    // A file already present ends the work, so the key stays the same from one start to the next.
    if (std::filesystem::exists(keyFile(folder), ignored)) {
        return true;
    }
    const Key key(EVP_RSA_gen(kSigningKeyBits), &EVP_PKEY_free);
    const Bio bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!key || !bio ||
        PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        error = "não foi possível gerar a chave do ECF";
        return false;
    }
    // Another process may have made it meanwhile: its key is the printer's.
    return writePrivate(keyFile(folder), bioText(bio.get()), error) ||
           std::filesystem::exists(keyFile(folder), ignored);
}

void makeSigningKey(const std::filesystem::path& folder) {
    std::string ignored;
    ensureSigningKey(folder, ignored);
}

// The public half is derived from the private file, so there is no second file to keep in step.
std::optional<std::string> publicKeyPem(const std::filesystem::path& folder, std::string& error) {
    const Key key = readPrivate(folder, error);
    const Bio bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!key || !bio || PEM_write_bio_PUBKEY(bio.get(), key.get()) != 1) {
        return std::nullopt;
    }
    return bioText(bio.get());
}

std::optional<std::string> signBlock(const std::filesystem::path& folder, std::string_view block,
                                     std::string& error) {
    const Key key = readPrivate(folder, error);
    if (!key) {
        return std::nullopt;
    }
    const Context context(EVP_PKEY_CTX_new(key.get(), nullptr), &EVP_PKEY_CTX_free);
    // The buffer has the length of the modulus: 1024 bits give 128 bytes.
    std::string signature(static_cast<std::size_t>(EVP_PKEY_get_size(key.get())), '\0');
    std::size_t size = signature.size();
    // Without padding, RSA takes only input exactly as long as the modulus, so the caller must
    // hand over a block already filled to 128 bytes. The padding mode can be set only after
    // sign_init has chosen the operation.
    if (!context || EVP_PKEY_sign_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_NO_PADDING) != 1 ||
        EVP_PKEY_sign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                      reinterpret_cast<const unsigned char*>(block.data()), block.size()) != 1) {
        error = "não foi possível assinar o arquivo";
        return std::nullopt;
    }
    // EVP_PKEY_sign has put the number of bytes written into size.
    signature.resize(size);
    return signature;
}

// Only undoes the signature; comparing the block with the expected one is left to the caller. The
// memory BIO reads publicPem in place, without a copy.
std::optional<std::string> recoverBlock(std::string_view publicPem, std::string_view signature) {
    const Bio bio(BIO_new_mem_buf(publicPem.data(), static_cast<int>(publicPem.size())), &BIO_free);
    const Key key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    if (!key) {
        return std::nullopt;
    }
    const Context context(EVP_PKEY_CTX_new(key.get(), nullptr), &EVP_PKEY_CTX_free);
    // Sized by the key passed in, not by kSigningKeyBits, so a key of another length works with
    // signatures of that length.
    std::string block(static_cast<std::size_t>(EVP_PKEY_get_size(key.get())), '\0');
    std::size_t size = block.size();
    if (!context || EVP_PKEY_verify_recover_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_NO_PADDING) != 1 ||
        EVP_PKEY_verify_recover(context.get(), reinterpret_cast<unsigned char*>(block.data()), &size,
                                reinterpret_cast<const unsigned char*>(signature.data()),
                                signature.size()) != 1) {
        return std::nullopt;
    }
    block.resize(size);
    return block;
}

}  // namespace zavro::emu
