"""Which sound is what, and which loop each sound can play over in the game."""

GAMEBG = "amthanh/gamebg.mp3"
DRESSING = "amthanh/bgs/scene-1.mp3"
MARKET = "amthanh/bgs/scene-2.mp3"
TOYS = "amthanh/bgs/scene-3.mp3"
COSMETICS = "amthanh/bgs/scene-4.mp3"
LOOPS = [GAMEBG, DRESSING, MARKET, TOYS, COSMETICS]
SHOP_LOOPS = [DRESSING, MARKET, TOYS, COSMETICS]   # the fruit shop keeps the market's loop

CLICKS = ["amthanh/buttonclick.mp3", "sounds/home/category_selection_1.mp3"]
CHIME = "amthanh/success.mp3"
END = "amthanh/endmap.mp3"
JINGLE = "Intro/introdev/music.mp3"
EFFECTS = CLICKS + [CHIME, END, JINGLE]

# The end sound closes the fruit shop (which plays on over the market's loop) and the toy shop.
END_ENDS = [MARKET, TOYS]
# Effects and the loops they sound over: clicks anywhere, the chime in the dressing room and
# the shops, the end sound where it ends a shop. The jingle plays under the studio logo, before
# any loop.
EFFECT_OVER = {CLICKS[0]: LOOPS, CLICKS[1]: LOOPS, CHIME: SHOP_LOOPS, END: END_ENDS, JINGLE: []}
