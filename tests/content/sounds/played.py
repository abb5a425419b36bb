"""The game's sounds as SDL_mixer plays them: opened as the game opens the mixer (44.1 kHz,
16-bit, stereo) and decoded by the mixer's own chunk loader, so the samples are the ones the
game sends to the speakers (a mono voice on both channels, MP3 priming and padding removed
by the decoder from LAME's info tag)."""

import ctypes
import os

import numpy as np

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
RATE = 44100


class _Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("abuf", ctypes.POINTER(ctypes.c_uint8)),
                ("alen", ctypes.c_uint32), ("volume", ctypes.c_uint8)]


class Mixer:
    AUDIO_S16SYS = 0x8010
    INIT_AUDIO = 0x10
    INIT_MP3 = 0x8

    def __init__(self):
        os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
        self.sdl = ctypes.CDLL("libSDL2-2.0.so.0")
        self.mix = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
        self.sdl.SDL_RWFromFile.restype = ctypes.c_void_p
        self.sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self.mix.Mix_LoadWAV_RW.restype = ctypes.POINTER(_Chunk)
        self.mix.Mix_LoadWAV_RW.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.mix.Mix_FreeChunk.argtypes = [ctypes.POINTER(_Chunk)]
        self.mix.Mix_GetError = self.sdl.SDL_GetError
        self.sdl.SDL_GetError.restype = ctypes.c_char_p
        if self.sdl.SDL_Init(self.INIT_AUDIO) != 0:
            raise RuntimeError("SDL_Init: " + self.sdl.SDL_GetError().decode())
        self.mix.Mix_Init(self.INIT_MP3)
        if self.mix.Mix_OpenAudio(RATE, self.AUDIO_S16SYS, 2, 1024) != 0:
            raise RuntimeError("Mix_OpenAudio: " + self.sdl.SDL_GetError().decode())

    def decode(self, rel):
        """Float samples of shape (frames, 2), full scale 1.0, of the asset `rel`."""
        rw = self.sdl.SDL_RWFromFile(os.path.join(ASSETS, rel).encode(), b"rb")
        if not rw:
            raise RuntimeError("cannot open " + rel)
        chunk = self.mix.Mix_LoadWAV_RW(rw, 1)
        if not chunk:
            raise RuntimeError("cannot decode %s: %s" % (rel, self.sdl.SDL_GetError().decode()))
        c = chunk.contents
        data = np.ctypeslib.as_array(c.abuf, shape=(c.alen,)).copy()
        self.mix.Mix_FreeChunk(chunk)
        return data.view(np.int16).reshape(-1, 2).astype(np.float64) / 32768.0

    def close(self):
        self.mix.Mix_CloseAudio()
        self.mix.Mix_Quit()
        self.sdl.SDL_Quit()
