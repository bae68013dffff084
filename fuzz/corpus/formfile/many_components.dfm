object Form1: TTestForm
  object W0: TTestWidget
    Count = 0
  end
  object W1: TTestWidget
    Count = 1
  end
  object W2: TTestWidget
    Count = 2
  end
  object W3: TTestWidget
    Count = 3
  end
  object W4: TTestWidget
    Count = 4
  end
  object W5: TTestWidget
    Count = 5
  end
  object W6: TTestWidget
    Count = 6
  end
  object W7: TTestWidget
    Count = 7
  end
  object W8: TTestWidget
    Count = 8
  end
  object W9: TTestWidget
    Count = 9
  end
  object W10: TTestWidget
    Count = 10
  end
  object W11: TTestWidget
    Count = 11
  end
  object W12: TTestWidget
    Count = 12
  end
  object W13: TTestWidget
    Count = 13
  end
  object W14: TTestWidget
    Count = 14
  end
  object W15: TTestWidget
    Count = 15
  end
  object W16: TTestWidget
    Count = 16
  end
  object W17: TTestWidget
    Count = 17
  end
  object W18: TTestWidget
    Count = 18
  end
  object W19: TTestWidget
    Count = 19
  end
  object W20: TTestWidget
    Count = 20
  end
  object W21: TTestWidget
    Count = 21
  end
  object W22: TTestWidget
    Count = 22
  end
  object W23: TTestWidget
    Count = 23
  end
  object W24: TTestWidget
    Count = 24
  end
  object W25: TTestWidget
    Count = 25
  end
  object W26: TTestWidget
    Count = 26
  end
  object W27: TTestWidget
    Count = 27
  end
  object W28: TTestWidget
    Count = 28
  end
  object W29: TTestWidget
    Count = 29
  end
  object W30: TTestWidget
    Count = 30
  end
  object W31: TTestWidget
    Count = 31
  end
  object W32: TTestWidget
    Count = 32
  end
  object W33: TTestWidget
    Count = 33
  end
  object W34: TTestWidget
    Count = 34
  end
  object W35: TTestWidget
    Count = 35
  end
  object W36: TTestWidget
    Count = 36
  end
  object W37: TTestWidget
    Count = 37
  end
  object W38: TTestWidget
    Count = 38
  end
  object W39: TTestWidget
    Count = 39
  end
  object W40: TTestWidget
    Count = 40
  end
  object W41: TTestWidget
    Count = 41
  end
  object W42: TTestWidget
    Count = 42
  end
  object W43: TTestWidget
    Count = 43
  end
  object W44: TTestWidget
    Count = 44
  end
  object W45: TTestWidget
    Count = 45
  end
  object W46: TTestWidget
    Count = 46
  end
  object W47: TTestWidget
    Count = 47
  end
  object W48: TTestWidget
    Count = 48
  end
  object W49: TTestWidget
    Count = 49
  end
  object W50: TTestWidget
    Count = 50
  end
  object W51: TTestWidget
    Count = 51
  end
  object W52: TTestWidget
    Count = 52
  end
  object W53: TTestWidget
    Count = 53
  end
  object W54: TTestWidget
    Count = 54
  end
  object W55: TTestWidget
    Count = 55
  end
  object W56: TTestWidget
    Count = 56
  end
  object W57: TTestWidget
    Count = 57
  end
  object W58: TTestWidget
    Count = 58
  end
  object W59: TTestWidget
    Count = 59
  end
  object W60: TTestWidget
    Count = 60
  end
  object W61: TTestWidget
    Count = 61
  end
  object W62: TTestWidget
    Count = 62
  end
  object W63: TTestWidget
    Count = 63
  end
  object W64: TTestWidget
    Count = 64
  end
  object W65: TTestWidget
    Count = 65
  end
  object W66: TTestWidget
    Count = 66
  end
  object W67: TTestWidget
    Count = 67
  end
  object W68: TTestWidget
    Count = 68
  end
  object W69: TTestWidget
    Count = 69
  end
  object W70: TTestWidget
    Count = 70
  end
  object W71: TTestWidget
    Count = 71
  end
  object W72: TTestWidget
    Count = 72
  end
  object W73: TTestWidget
    Count = 73
  end
  object W74: TTestWidget
    Count = 74
  end
  object W75: TTestWidget
    Count = 75
  end
  object W76: TTestWidget
    Count = 76
  end
  object W77: TTestWidget
    Count = 77
  end
  object W78: TTestWidget
    Count = 78
  end
  object W79: TTestWidget
    Count = 79
  end
  object W80: TTestWidget
    Count = 80
  end
  object W81: TTestWidget
    Count = 81
  end
  object W82: TTestWidget
    Count = 82
  end
  object W83: TTestWidget
    Count = 83
  end
  object W84: TTestWidget
    Count = 84
  end
  object W85: TTestWidget
    Count = 85
  end
  object W86: TTestWidget
    Count = 86
  end
  object W87: TTestWidget
    Count = 87
  end
  object W88: TTestWidget
    Count = 88
  end
  object W89: TTestWidget
    Count = 89
  end
  object W90: TTestWidget
    Count = 90
  end
  object W91: TTestWidget
    Count = 91
  end
  object W92: TTestWidget
    Count = 92
  end
  object W93: TTestWidget
    Count = 93
  end
  object W94: TTestWidget
    Count = 94
  end
  object W95: TTestWidget
    Count = 95
  end
  object W96: TTestWidget
    Count = 96
  end
  object W97: TTestWidget
    Count = 97
  end
  object W98: TTestWidget
    Count = 98
  end
  object W99: TTestWidget
    Count = 99
  end
  object W100: TTestWidget
    Count = 100
  end
  object W101: TTestWidget
    Count = 101
  end
  object W102: TTestWidget
    Count = 102
  end
  object W103: TTestWidget
    Count = 103
  end
  object W104: TTestWidget
    Count = 104
  end
  object W105: TTestWidget
    Count = 105
  end
  object W106: TTestWidget
    Count = 106
  end
  object W107: TTestWidget
    Count = 107
  end
  object W108: TTestWidget
    Count = 108
  end
  object W109: TTestWidget
    Count = 109
  end
  object W110: TTestWidget
    Count = 110
  end
  object W111: TTestWidget
    Count = 111
  end
  object W112: TTestWidget
    Count = 112
  end
  object W113: TTestWidget
    Count = 113
  end
  object W114: TTestWidget
    Count = 114
  end
  object W115: TTestWidget
    Count = 115
  end
  object W116: TTestWidget
    Count = 116
  end
  object W117: TTestWidget
    Count = 117
  end
  object W118: TTestWidget
    Count = 118
  end
  object W119: TTestWidget
    Count = 119
  end
  object W120: TTestWidget
    Count = 120
  end
  object W121: TTestWidget
    Count = 121
  end
  object W122: TTestWidget
    Count = 122
  end
  object W123: TTestWidget
    Count = 123
  end
  object W124: TTestWidget
    Count = 124
  end
  object W125: TTestWidget
    Count = 125
  end
  object W126: TTestWidget
    Count = 126
  end
  object W127: TTestWidget
    Count = 127
  end
  object W128: TTestWidget
    Count = 128
  end
  object W129: TTestWidget
    Count = 129
  end
  object W130: TTestWidget
    Count = 130
  end
  object W131: TTestWidget
    Count = 131
  end
  object W132: TTestWidget
    Count = 132
  end
  object W133: TTestWidget
    Count = 133
  end
  object W134: TTestWidget
    Count = 134
  end
  object W135: TTestWidget
    Count = 135
  end
  object W136: TTestWidget
    Count = 136
  end
  object W137: TTestWidget
    Count = 137
  end
  object W138: TTestWidget
    Count = 138
  end
  object W139: TTestWidget
    Count = 139
  end
  object W140: TTestWidget
    Count = 140
  end
  object W141: TTestWidget
    Count = 141
  end
  object W142: TTestWidget
    Count = 142
  end
  object W143: TTestWidget
    Count = 143
  end
  object W144: TTestWidget
    Count = 144
  end
  object W145: TTestWidget
    Count = 145
  end
  object W146: TTestWidget
    Count = 146
  end
  object W147: TTestWidget
    Count = 147
  end
  object W148: TTestWidget
    Count = 148
  end
  object W149: TTestWidget
    Count = 149
  end
  object W150: TTestWidget
    Count = 150
  end
  object W151: TTestWidget
    Count = 151
  end
  object W152: TTestWidget
    Count = 152
  end
  object W153: TTestWidget
    Count = 153
  end
  object W154: TTestWidget
    Count = 154
  end
  object W155: TTestWidget
    Count = 155
  end
  object W156: TTestWidget
    Count = 156
  end
  object W157: TTestWidget
    Count = 157
  end
  object W158: TTestWidget
    Count = 158
  end
  object W159: TTestWidget
    Count = 159
  end
  object W160: TTestWidget
    Count = 160
  end
  object W161: TTestWidget
    Count = 161
  end
  object W162: TTestWidget
    Count = 162
  end
  object W163: TTestWidget
    Count = 163
  end
  object W164: TTestWidget
    Count = 164
  end
  object W165: TTestWidget
    Count = 165
  end
  object W166: TTestWidget
    Count = 166
  end
  object W167: TTestWidget
    Count = 167
  end
  object W168: TTestWidget
    Count = 168
  end
  object W169: TTestWidget
    Count = 169
  end
  object W170: TTestWidget
    Count = 170
  end
  object W171: TTestWidget
    Count = 171
  end
  object W172: TTestWidget
    Count = 172
  end
  object W173: TTestWidget
    Count = 173
  end
  object W174: TTestWidget
    Count = 174
  end
  object W175: TTestWidget
    Count = 175
  end
  object W176: TTestWidget
    Count = 176
  end
  object W177: TTestWidget
    Count = 177
  end
  object W178: TTestWidget
    Count = 178
  end
  object W179: TTestWidget
    Count = 179
  end
  object W180: TTestWidget
    Count = 180
  end
  object W181: TTestWidget
    Count = 181
  end
  object W182: TTestWidget
    Count = 182
  end
  object W183: TTestWidget
    Count = 183
  end
  object W184: TTestWidget
    Count = 184
  end
  object W185: TTestWidget
    Count = 185
  end
  object W186: TTestWidget
    Count = 186
  end
  object W187: TTestWidget
    Count = 187
  end
  object W188: TTestWidget
    Count = 188
  end
  object W189: TTestWidget
    Count = 189
  end
  object W190: TTestWidget
    Count = 190
  end
  object W191: TTestWidget
    Count = 191
  end
  object W192: TTestWidget
    Count = 192
  end
  object W193: TTestWidget
    Count = 193
  end
  object W194: TTestWidget
    Count = 194
  end
  object W195: TTestWidget
    Count = 195
  end
  object W196: TTestWidget
    Count = 196
  end
  object W197: TTestWidget
    Count = 197
  end
  object W198: TTestWidget
    Count = 198
  end
  object W199: TTestWidget
    Count = 199
  end
  object W200: TTestWidget
    Count = 200
  end
  object W201: TTestWidget
    Count = 201
  end
  object W202: TTestWidget
    Count = 202
  end
  object W203: TTestWidget
    Count = 203
  end
  object W204: TTestWidget
    Count = 204
  end
  object W205: TTestWidget
    Count = 205
  end
  object W206: TTestWidget
    Count = 206
  end
  object W207: TTestWidget
    Count = 207
  end
  object W208: TTestWidget
    Count = 208
  end
  object W209: TTestWidget
    Count = 209
  end
  object W210: TTestWidget
    Count = 210
  end
  object W211: TTestWidget
    Count = 211
  end
  object W212: TTestWidget
    Count = 212
  end
  object W213: TTestWidget
    Count = 213
  end
  object W214: TTestWidget
    Count = 214
  end
  object W215: TTestWidget
    Count = 215
  end
  object W216: TTestWidget
    Count = 216
  end
  object W217: TTestWidget
    Count = 217
  end
  object W218: TTestWidget
    Count = 218
  end
  object W219: TTestWidget
    Count = 219
  end
  object W220: TTestWidget
    Count = 220
  end
  object W221: TTestWidget
    Count = 221
  end
  object W222: TTestWidget
    Count = 222
  end
  object W223: TTestWidget
    Count = 223
  end
  object W224: TTestWidget
    Count = 224
  end
  object W225: TTestWidget
    Count = 225
  end
  object W226: TTestWidget
    Count = 226
  end
  object W227: TTestWidget
    Count = 227
  end
  object W228: TTestWidget
    Count = 228
  end
  object W229: TTestWidget
    Count = 229
  end
  object W230: TTestWidget
    Count = 230
  end
  object W231: TTestWidget
    Count = 231
  end
  object W232: TTestWidget
    Count = 232
  end
  object W233: TTestWidget
    Count = 233
  end
  object W234: TTestWidget
    Count = 234
  end
  object W235: TTestWidget
    Count = 235
  end
  object W236: TTestWidget
    Count = 236
  end
  object W237: TTestWidget
    Count = 237
  end
  object W238: TTestWidget
    Count = 238
  end
  object W239: TTestWidget
    Count = 239
  end
  object W240: TTestWidget
    Count = 240
  end
  object W241: TTestWidget
    Count = 241
  end
  object W242: TTestWidget
    Count = 242
  end
  object W243: TTestWidget
    Count = 243
  end
  object W244: TTestWidget
    Count = 244
  end
  object W245: TTestWidget
    Count = 245
  end
  object W246: TTestWidget
    Count = 246
  end
  object W247: TTestWidget
    Count = 247
  end
  object W248: TTestWidget
    Count = 248
  end
  object W249: TTestWidget
    Count = 249
  end
  object W250: TTestWidget
    Count = 250
  end
  object W251: TTestWidget
    Count = 251
  end
  object W252: TTestWidget
    Count = 252
  end
  object W253: TTestWidget
    Count = 253
  end
  object W254: TTestWidget
    Count = 254
  end
  object W255: TTestWidget
    Count = 255
  end
  object W256: TTestWidget
    Count = 256
  end
  object W257: TTestWidget
    Count = 257
  end
  object W258: TTestWidget
    Count = 258
  end
  object W259: TTestWidget
    Count = 259
  end
  object W260: TTestWidget
    Count = 260
  end
  object W261: TTestWidget
    Count = 261
  end
  object W262: TTestWidget
    Count = 262
  end
  object W263: TTestWidget
    Count = 263
  end
  object W264: TTestWidget
    Count = 264
  end
  object W265: TTestWidget
    Count = 265
  end
  object W266: TTestWidget
    Count = 266
  end
  object W267: TTestWidget
    Count = 267
  end
  object W268: TTestWidget
    Count = 268
  end
  object W269: TTestWidget
    Count = 269
  end
  object W270: TTestWidget
    Count = 270
  end
  object W271: TTestWidget
    Count = 271
  end
  object W272: TTestWidget
    Count = 272
  end
  object W273: TTestWidget
    Count = 273
  end
  object W274: TTestWidget
    Count = 274
  end
  object W275: TTestWidget
    Count = 275
  end
  object W276: TTestWidget
    Count = 276
  end
  object W277: TTestWidget
    Count = 277
  end
  object W278: TTestWidget
    Count = 278
  end
  object W279: TTestWidget
    Count = 279
  end
  object W280: TTestWidget
    Count = 280
  end
  object W281: TTestWidget
    Count = 281
  end
  object W282: TTestWidget
    Count = 282
  end
  object W283: TTestWidget
    Count = 283
  end
  object W284: TTestWidget
    Count = 284
  end
  object W285: TTestWidget
    Count = 285
  end
  object W286: TTestWidget
    Count = 286
  end
  object W287: TTestWidget
    Count = 287
  end
  object W288: TTestWidget
    Count = 288
  end
  object W289: TTestWidget
    Count = 289
  end
  object W290: TTestWidget
    Count = 290
  end
  object W291: TTestWidget
    Count = 291
  end
  object W292: TTestWidget
    Count = 292
  end
  object W293: TTestWidget
    Count = 293
  end
  object W294: TTestWidget
    Count = 294
  end
  object W295: TTestWidget
    Count = 295
  end
  object W296: TTestWidget
    Count = 296
  end
  object W297: TTestWidget
    Count = 297
  end
  object W298: TTestWidget
    Count = 298
  end
  object W299: TTestWidget
    Count = 299
  end
  object W300: TTestWidget
    Count = 300
  end
  object W301: TTestWidget
    Count = 301
  end
  object W302: TTestWidget
    Count = 302
  end
  object W303: TTestWidget
    Count = 303
  end
  object W304: TTestWidget
    Count = 304
  end
  object W305: TTestWidget
    Count = 305
  end
  object W306: TTestWidget
    Count = 306
  end
  object W307: TTestWidget
    Count = 307
  end
  object W308: TTestWidget
    Count = 308
  end
  object W309: TTestWidget
    Count = 309
  end
  object W310: TTestWidget
    Count = 310
  end
  object W311: TTestWidget
    Count = 311
  end
  object W312: TTestWidget
    Count = 312
  end
  object W313: TTestWidget
    Count = 313
  end
  object W314: TTestWidget
    Count = 314
  end
  object W315: TTestWidget
    Count = 315
  end
  object W316: TTestWidget
    Count = 316
  end
  object W317: TTestWidget
    Count = 317
  end
  object W318: TTestWidget
    Count = 318
  end
  object W319: TTestWidget
    Count = 319
  end
  object W320: TTestWidget
    Count = 320
  end
  object W321: TTestWidget
    Count = 321
  end
  object W322: TTestWidget
    Count = 322
  end
  object W323: TTestWidget
    Count = 323
  end
  object W324: TTestWidget
    Count = 324
  end
  object W325: TTestWidget
    Count = 325
  end
  object W326: TTestWidget
    Count = 326
  end
  object W327: TTestWidget
    Count = 327
  end
  object W328: TTestWidget
    Count = 328
  end
  object W329: TTestWidget
    Count = 329
  end
  object W330: TTestWidget
    Count = 330
  end
  object W331: TTestWidget
    Count = 331
  end
  object W332: TTestWidget
    Count = 332
  end
  object W333: TTestWidget
    Count = 333
  end
  object W334: TTestWidget
    Count = 334
  end
  object W335: TTestWidget
    Count = 335
  end
  object W336: TTestWidget
    Count = 336
  end
  object W337: TTestWidget
    Count = 337
  end
  object W338: TTestWidget
    Count = 338
  end
  object W339: TTestWidget
    Count = 339
  end
  object W340: TTestWidget
    Count = 340
  end
  object W341: TTestWidget
    Count = 341
  end
  object W342: TTestWidget
    Count = 342
  end
  object W343: TTestWidget
    Count = 343
  end
  object W344: TTestWidget
    Count = 344
  end
  object W345: TTestWidget
    Count = 345
  end
  object W346: TTestWidget
    Count = 346
  end
  object W347: TTestWidget
    Count = 347
  end
  object W348: TTestWidget
    Count = 348
  end
  object W349: TTestWidget
    Count = 349
  end
  object W350: TTestWidget
    Count = 350
  end
  object W351: TTestWidget
    Count = 351
  end
  object W352: TTestWidget
    Count = 352
  end
  object W353: TTestWidget
    Count = 353
  end
  object W354: TTestWidget
    Count = 354
  end
  object W355: TTestWidget
    Count = 355
  end
  object W356: TTestWidget
    Count = 356
  end
  object W357: TTestWidget
    Count = 357
  end
  object W358: TTestWidget
    Count = 358
  end
  object W359: TTestWidget
    Count = 359
  end
  object W360: TTestWidget
    Count = 360
  end
  object W361: TTestWidget
    Count = 361
  end
  object W362: TTestWidget
    Count = 362
  end
  object W363: TTestWidget
    Count = 363
  end
  object W364: TTestWidget
    Count = 364
  end
  object W365: TTestWidget
    Count = 365
  end
  object W366: TTestWidget
    Count = 366
  end
  object W367: TTestWidget
    Count = 367
  end
  object W368: TTestWidget
    Count = 368
  end
  object W369: TTestWidget
    Count = 369
  end
  object W370: TTestWidget
    Count = 370
  end
  object W371: TTestWidget
    Count = 371
  end
  object W372: TTestWidget
    Count = 372
  end
  object W373: TTestWidget
    Count = 373
  end
  object W374: TTestWidget
    Count = 374
  end
  object W375: TTestWidget
    Count = 375
  end
  object W376: TTestWidget
    Count = 376
  end
  object W377: TTestWidget
    Count = 377
  end
  object W378: TTestWidget
    Count = 378
  end
  object W379: TTestWidget
    Count = 379
  end
  object W380: TTestWidget
    Count = 380
  end
  object W381: TTestWidget
    Count = 381
  end
  object W382: TTestWidget
    Count = 382
  end
  object W383: TTestWidget
    Count = 383
  end
  object W384: TTestWidget
    Count = 384
  end
  object W385: TTestWidget
    Count = 385
  end
  object W386: TTestWidget
    Count = 386
  end
  object W387: TTestWidget
    Count = 387
  end
  object W388: TTestWidget
    Count = 388
  end
  object W389: TTestWidget
    Count = 389
  end
  object W390: TTestWidget
    Count = 390
  end
  object W391: TTestWidget
    Count = 391
  end
  object W392: TTestWidget
    Count = 392
  end
  object W393: TTestWidget
    Count = 393
  end
  object W394: TTestWidget
    Count = 394
  end
  object W395: TTestWidget
    Count = 395
  end
  object W396: TTestWidget
    Count = 396
  end
  object W397: TTestWidget
    Count = 397
  end
  object W398: TTestWidget
    Count = 398
  end
  object W399: TTestWidget
    Count = 399
  end
  object W400: TTestWidget
    Count = 400
  end
  object W401: TTestWidget
    Count = 401
  end
  object W402: TTestWidget
    Count = 402
  end
  object W403: TTestWidget
    Count = 403
  end
  object W404: TTestWidget
    Count = 404
  end
  object W405: TTestWidget
    Count = 405
  end
  object W406: TTestWidget
    Count = 406
  end
  object W407: TTestWidget
    Count = 407
  end
  object W408: TTestWidget
    Count = 408
  end
  object W409: TTestWidget
    Count = 409
  end
  object W410: TTestWidget
    Count = 410
  end
  object W411: TTestWidget
    Count = 411
  end
  object W412: TTestWidget
    Count = 412
  end
  object W413: TTestWidget
    Count = 413
  end
  object W414: TTestWidget
    Count = 414
  end
  object W415: TTestWidget
    Count = 415
  end
  object W416: TTestWidget
    Count = 416
  end
  object W417: TTestWidget
    Count = 417
  end
  object W418: TTestWidget
    Count = 418
  end
  object W419: TTestWidget
    Count = 419
  end
  object W420: TTestWidget
    Count = 420
  end
  object W421: TTestWidget
    Count = 421
  end
  object W422: TTestWidget
    Count = 422
  end
  object W423: TTestWidget
    Count = 423
  end
  object W424: TTestWidget
    Count = 424
  end
  object W425: TTestWidget
    Count = 425
  end
  object W426: TTestWidget
    Count = 426
  end
  object W427: TTestWidget
    Count = 427
  end
  object W428: TTestWidget
    Count = 428
  end
  object W429: TTestWidget
    Count = 429
  end
  object W430: TTestWidget
    Count = 430
  end
  object W431: TTestWidget
    Count = 431
  end
  object W432: TTestWidget
    Count = 432
  end
  object W433: TTestWidget
    Count = 433
  end
  object W434: TTestWidget
    Count = 434
  end
  object W435: TTestWidget
    Count = 435
  end
  object W436: TTestWidget
    Count = 436
  end
  object W437: TTestWidget
    Count = 437
  end
  object W438: TTestWidget
    Count = 438
  end
  object W439: TTestWidget
    Count = 439
  end
  object W440: TTestWidget
    Count = 440
  end
  object W441: TTestWidget
    Count = 441
  end
  object W442: TTestWidget
    Count = 442
  end
  object W443: TTestWidget
    Count = 443
  end
  object W444: TTestWidget
    Count = 444
  end
  object W445: TTestWidget
    Count = 445
  end
  object W446: TTestWidget
    Count = 446
  end
  object W447: TTestWidget
    Count = 447
  end
  object W448: TTestWidget
    Count = 448
  end
  object W449: TTestWidget
    Count = 449
  end
  object W450: TTestWidget
    Count = 450
  end
  object W451: TTestWidget
    Count = 451
  end
  object W452: TTestWidget
    Count = 452
  end
  object W453: TTestWidget
    Count = 453
  end
  object W454: TTestWidget
    Count = 454
  end
  object W455: TTestWidget
    Count = 455
  end
  object W456: TTestWidget
    Count = 456
  end
  object W457: TTestWidget
    Count = 457
  end
  object W458: TTestWidget
    Count = 458
  end
  object W459: TTestWidget
    Count = 459
  end
  object W460: TTestWidget
    Count = 460
  end
  object W461: TTestWidget
    Count = 461
  end
  object W462: TTestWidget
    Count = 462
  end
  object W463: TTestWidget
    Count = 463
  end
  object W464: TTestWidget
    Count = 464
  end
  object W465: TTestWidget
    Count = 465
  end
  object W466: TTestWidget
    Count = 466
  end
  object W467: TTestWidget
    Count = 467
  end
  object W468: TTestWidget
    Count = 468
  end
  object W469: TTestWidget
    Count = 469
  end
  object W470: TTestWidget
    Count = 470
  end
  object W471: TTestWidget
    Count = 471
  end
  object W472: TTestWidget
    Count = 472
  end
  object W473: TTestWidget
    Count = 473
  end
  object W474: TTestWidget
    Count = 474
  end
  object W475: TTestWidget
    Count = 475
  end
  object W476: TTestWidget
    Count = 476
  end
  object W477: TTestWidget
    Count = 477
  end
  object W478: TTestWidget
    Count = 478
  end
  object W479: TTestWidget
    Count = 479
  end
  object W480: TTestWidget
    Count = 480
  end
  object W481: TTestWidget
    Count = 481
  end
  object W482: TTestWidget
    Count = 482
  end
  object W483: TTestWidget
    Count = 483
  end
  object W484: TTestWidget
    Count = 484
  end
  object W485: TTestWidget
    Count = 485
  end
  object W486: TTestWidget
    Count = 486
  end
  object W487: TTestWidget
    Count = 487
  end
  object W488: TTestWidget
    Count = 488
  end
  object W489: TTestWidget
    Count = 489
  end
  object W490: TTestWidget
    Count = 490
  end
  object W491: TTestWidget
    Count = 491
  end
  object W492: TTestWidget
    Count = 492
  end
  object W493: TTestWidget
    Count = 493
  end
  object W494: TTestWidget
    Count = 494
  end
  object W495: TTestWidget
    Count = 495
  end
  object W496: TTestWidget
    Count = 496
  end
  object W497: TTestWidget
    Count = 497
  end
  object W498: TTestWidget
    Count = 498
  end
  object W499: TTestWidget
    Count = 499
  end
  object W500: TTestWidget
    Count = 500
  end
  object W501: TTestWidget
    Count = 501
  end
  object W502: TTestWidget
    Count = 502
  end
  object W503: TTestWidget
    Count = 503
  end
  object W504: TTestWidget
    Count = 504
  end
  object W505: TTestWidget
    Count = 505
  end
  object W506: TTestWidget
    Count = 506
  end
  object W507: TTestWidget
    Count = 507
  end
  object W508: TTestWidget
    Count = 508
  end
  object W509: TTestWidget
    Count = 509
  end
  object W510: TTestWidget
    Count = 510
  end
  object W511: TTestWidget
    Count = 511
  end
  object W512: TTestWidget
    Count = 512
  end
  object W513: TTestWidget
    Count = 513
  end
  object W514: TTestWidget
    Count = 514
  end
  object W515: TTestWidget
    Count = 515
  end
  object W516: TTestWidget
    Count = 516
  end
  object W517: TTestWidget
    Count = 517
  end
  object W518: TTestWidget
    Count = 518
  end
  object W519: TTestWidget
    Count = 519
  end
  object W520: TTestWidget
    Count = 520
  end
  object W521: TTestWidget
    Count = 521
  end
  object W522: TTestWidget
    Count = 522
  end
  object W523: TTestWidget
    Count = 523
  end
  object W524: TTestWidget
    Count = 524
  end
  object W525: TTestWidget
    Count = 525
  end
  object W526: TTestWidget
    Count = 526
  end
  object W527: TTestWidget
    Count = 527
  end
  object W528: TTestWidget
    Count = 528
  end
  object W529: TTestWidget
    Count = 529
  end
  object W530: TTestWidget
    Count = 530
  end
  object W531: TTestWidget
    Count = 531
  end
  object W532: TTestWidget
    Count = 532
  end
  object W533: TTestWidget
    Count = 533
  end
  object W534: TTestWidget
    Count = 534
  end
  object W535: TTestWidget
    Count = 535
  end
  object W536: TTestWidget
    Count = 536
  end
  object W537: TTestWidget
    Count = 537
  end
  object W538: TTestWidget
    Count = 538
  end
  object W539: TTestWidget
    Count = 539
  end
  object W540: TTestWidget
    Count = 540
  end
  object W541: TTestWidget
    Count = 541
  end
  object W542: TTestWidget
    Count = 542
  end
  object W543: TTestWidget
    Count = 543
  end
  object W544: TTestWidget
    Count = 544
  end
  object W545: TTestWidget
    Count = 545
  end
  object W546: TTestWidget
    Count = 546
  end
  object W547: TTestWidget
    Count = 547
  end
  object W548: TTestWidget
    Count = 548
  end
  object W549: TTestWidget
    Count = 549
  end
  object W550: TTestWidget
    Count = 550
  end
  object W551: TTestWidget
    Count = 551
  end
  object W552: TTestWidget
    Count = 552
  end
  object W553: TTestWidget
    Count = 553
  end
  object W554: TTestWidget
    Count = 554
  end
  object W555: TTestWidget
    Count = 555
  end
  object W556: TTestWidget
    Count = 556
  end
  object W557: TTestWidget
    Count = 557
  end
  object W558: TTestWidget
    Count = 558
  end
  object W559: TTestWidget
    Count = 559
  end
  object W560: TTestWidget
    Count = 560
  end
  object W561: TTestWidget
    Count = 561
  end
  object W562: TTestWidget
    Count = 562
  end
  object W563: TTestWidget
    Count = 563
  end
  object W564: TTestWidget
    Count = 564
  end
  object W565: TTestWidget
    Count = 565
  end
  object W566: TTestWidget
    Count = 566
  end
  object W567: TTestWidget
    Count = 567
  end
  object W568: TTestWidget
    Count = 568
  end
  object W569: TTestWidget
    Count = 569
  end
  object W570: TTestWidget
    Count = 570
  end
  object W571: TTestWidget
    Count = 571
  end
  object W572: TTestWidget
    Count = 572
  end
  object W573: TTestWidget
    Count = 573
  end
  object W574: TTestWidget
    Count = 574
  end
  object W575: TTestWidget
    Count = 575
  end
  object W576: TTestWidget
    Count = 576
  end
  object W577: TTestWidget
    Count = 577
  end
  object W578: TTestWidget
    Count = 578
  end
  object W579: TTestWidget
    Count = 579
  end
  object W580: TTestWidget
    Count = 580
  end
  object W581: TTestWidget
    Count = 581
  end
  object W582: TTestWidget
    Count = 582
  end
  object W583: TTestWidget
    Count = 583
  end
  object W584: TTestWidget
    Count = 584
  end
  object W585: TTestWidget
    Count = 585
  end
  object W586: TTestWidget
    Count = 586
  end
  object W587: TTestWidget
    Count = 587
  end
  object W588: TTestWidget
    Count = 588
  end
  object W589: TTestWidget
    Count = 589
  end
  object W590: TTestWidget
    Count = 590
  end
  object W591: TTestWidget
    Count = 591
  end
  object W592: TTestWidget
    Count = 592
  end
  object W593: TTestWidget
    Count = 593
  end
  object W594: TTestWidget
    Count = 594
  end
  object W595: TTestWidget
    Count = 595
  end
  object W596: TTestWidget
    Count = 596
  end
  object W597: TTestWidget
    Count = 597
  end
  object W598: TTestWidget
    Count = 598
  end
  object W599: TTestWidget
    Count = 599
  end
  object W600: TTestWidget
    Count = 600
  end
  object W601: TTestWidget
    Count = 601
  end
  object W602: TTestWidget
    Count = 602
  end
  object W603: TTestWidget
    Count = 603
  end
  object W604: TTestWidget
    Count = 604
  end
  object W605: TTestWidget
    Count = 605
  end
  object W606: TTestWidget
    Count = 606
  end
  object W607: TTestWidget
    Count = 607
  end
  object W608: TTestWidget
    Count = 608
  end
  object W609: TTestWidget
    Count = 609
  end
  object W610: TTestWidget
    Count = 610
  end
  object W611: TTestWidget
    Count = 611
  end
  object W612: TTestWidget
    Count = 612
  end
  object W613: TTestWidget
    Count = 613
  end
  object W614: TTestWidget
    Count = 614
  end
  object W615: TTestWidget
    Count = 615
  end
  object W616: TTestWidget
    Count = 616
  end
  object W617: TTestWidget
    Count = 617
  end
  object W618: TTestWidget
    Count = 618
  end
  object W619: TTestWidget
    Count = 619
  end
  object W620: TTestWidget
    Count = 620
  end
  object W621: TTestWidget
    Count = 621
  end
  object W622: TTestWidget
    Count = 622
  end
  object W623: TTestWidget
    Count = 623
  end
  object W624: TTestWidget
    Count = 624
  end
  object W625: TTestWidget
    Count = 625
  end
  object W626: TTestWidget
    Count = 626
  end
  object W627: TTestWidget
    Count = 627
  end
  object W628: TTestWidget
    Count = 628
  end
  object W629: TTestWidget
    Count = 629
  end
  object W630: TTestWidget
    Count = 630
  end
  object W631: TTestWidget
    Count = 631
  end
  object W632: TTestWidget
    Count = 632
  end
  object W633: TTestWidget
    Count = 633
  end
  object W634: TTestWidget
    Count = 634
  end
  object W635: TTestWidget
    Count = 635
  end
  object W636: TTestWidget
    Count = 636
  end
  object W637: TTestWidget
    Count = 637
  end
  object W638: TTestWidget
    Count = 638
  end
  object W639: TTestWidget
    Count = 639
  end
  object W640: TTestWidget
    Count = 640
  end
  object W641: TTestWidget
    Count = 641
  end
  object W642: TTestWidget
    Count = 642
  end
  object W643: TTestWidget
    Count = 643
  end
  object W644: TTestWidget
    Count = 644
  end
  object W645: TTestWidget
    Count = 645
  end
  object W646: TTestWidget
    Count = 646
  end
  object W647: TTestWidget
    Count = 647
  end
  object W648: TTestWidget
    Count = 648
  end
  object W649: TTestWidget
    Count = 649
  end
  object W650: TTestWidget
    Count = 650
  end
  object W651: TTestWidget
    Count = 651
  end
  object W652: TTestWidget
    Count = 652
  end
  object W653: TTestWidget
    Count = 653
  end
  object W654: TTestWidget
    Count = 654
  end
  object W655: TTestWidget
    Count = 655
  end
  object W656: TTestWidget
    Count = 656
  end
  object W657: TTestWidget
    Count = 657
  end
  object W658: TTestWidget
    Count = 658
  end
  object W659: TTestWidget
    Count = 659
  end
  object W660: TTestWidget
    Count = 660
  end
  object W661: TTestWidget
    Count = 661
  end
  object W662: TTestWidget
    Count = 662
  end
  object W663: TTestWidget
    Count = 663
  end
  object W664: TTestWidget
    Count = 664
  end
  object W665: TTestWidget
    Count = 665
  end
  object W666: TTestWidget
    Count = 666
  end
  object W667: TTestWidget
    Count = 667
  end
  object W668: TTestWidget
    Count = 668
  end
  object W669: TTestWidget
    Count = 669
  end
  object W670: TTestWidget
    Count = 670
  end
  object W671: TTestWidget
    Count = 671
  end
  object W672: TTestWidget
    Count = 672
  end
  object W673: TTestWidget
    Count = 673
  end
  object W674: TTestWidget
    Count = 674
  end
  object W675: TTestWidget
    Count = 675
  end
  object W676: TTestWidget
    Count = 676
  end
  object W677: TTestWidget
    Count = 677
  end
  object W678: TTestWidget
    Count = 678
  end
  object W679: TTestWidget
    Count = 679
  end
  object W680: TTestWidget
    Count = 680
  end
  object W681: TTestWidget
    Count = 681
  end
  object W682: TTestWidget
    Count = 682
  end
  object W683: TTestWidget
    Count = 683
  end
  object W684: TTestWidget
    Count = 684
  end
  object W685: TTestWidget
    Count = 685
  end
  object W686: TTestWidget
    Count = 686
  end
  object W687: TTestWidget
    Count = 687
  end
  object W688: TTestWidget
    Count = 688
  end
  object W689: TTestWidget
    Count = 689
  end
  object W690: TTestWidget
    Count = 690
  end
  object W691: TTestWidget
    Count = 691
  end
  object W692: TTestWidget
    Count = 692
  end
  object W693: TTestWidget
    Count = 693
  end
  object W694: TTestWidget
    Count = 694
  end
  object W695: TTestWidget
    Count = 695
  end
  object W696: TTestWidget
    Count = 696
  end
  object W697: TTestWidget
    Count = 697
  end
  object W698: TTestWidget
    Count = 698
  end
  object W699: TTestWidget
    Count = 699
  end
  object W700: TTestWidget
    Count = 700
  end
  object W701: TTestWidget
    Count = 701
  end
  object W702: TTestWidget
    Count = 702
  end
  object W703: TTestWidget
    Count = 703
  end
  object W704: TTestWidget
    Count = 704
  end
  object W705: TTestWidget
    Count = 705
  end
  object W706: TTestWidget
    Count = 706
  end
  object W707: TTestWidget
    Count = 707
  end
  object W708: TTestWidget
    Count = 708
  end
  object W709: TTestWidget
    Count = 709
  end
  object W710: TTestWidget
    Count = 710
  end
  object W711: TTestWidget
    Count = 711
  end
  object W712: TTestWidget
    Count = 712
  end
  object W713: TTestWidget
    Count = 713
  end
  object W714: TTestWidget
    Count = 714
  end
  object W715: TTestWidget
    Count = 715
  end
  object W716: TTestWidget
    Count = 716
  end
  object W717: TTestWidget
    Count = 717
  end
  object W718: TTestWidget
    Count = 718
  end
  object W719: TTestWidget
    Count = 719
  end
  object W720: TTestWidget
    Count = 720
  end
  object W721: TTestWidget
    Count = 721
  end
  object W722: TTestWidget
    Count = 722
  end
  object W723: TTestWidget
    Count = 723
  end
  object W724: TTestWidget
    Count = 724
  end
  object W725: TTestWidget
    Count = 725
  end
  object W726: TTestWidget
    Count = 726
  end
  object W727: TTestWidget
    Count = 727
  end
  object W728: TTestWidget
    Count = 728
  end
  object W729: TTestWidget
    Count = 729
  end
  object W730: TTestWidget
    Count = 730
  end
  object W731: TTestWidget
    Count = 731
  end
  object W732: TTestWidget
    Count = 732
  end
  object W733: TTestWidget
    Count = 733
  end
  object W734: TTestWidget
    Count = 734
  end
  object W735: TTestWidget
    Count = 735
  end
  object W736: TTestWidget
    Count = 736
  end
  object W737: TTestWidget
    Count = 737
  end
  object W738: TTestWidget
    Count = 738
  end
  object W739: TTestWidget
    Count = 739
  end
  object W740: TTestWidget
    Count = 740
  end
  object W741: TTestWidget
    Count = 741
  end
  object W742: TTestWidget
    Count = 742
  end
  object W743: TTestWidget
    Count = 743
  end
  object W744: TTestWidget
    Count = 744
  end
  object W745: TTestWidget
    Count = 745
  end
  object W746: TTestWidget
    Count = 746
  end
  object W747: TTestWidget
    Count = 747
  end
  object W748: TTestWidget
    Count = 748
  end
  object W749: TTestWidget
    Count = 749
  end
  object W750: TTestWidget
    Count = 750
  end
  object W751: TTestWidget
    Count = 751
  end
  object W752: TTestWidget
    Count = 752
  end
  object W753: TTestWidget
    Count = 753
  end
  object W754: TTestWidget
    Count = 754
  end
  object W755: TTestWidget
    Count = 755
  end
  object W756: TTestWidget
    Count = 756
  end
  object W757: TTestWidget
    Count = 757
  end
  object W758: TTestWidget
    Count = 758
  end
  object W759: TTestWidget
    Count = 759
  end
  object W760: TTestWidget
    Count = 760
  end
  object W761: TTestWidget
    Count = 761
  end
  object W762: TTestWidget
    Count = 762
  end
  object W763: TTestWidget
    Count = 763
  end
  object W764: TTestWidget
    Count = 764
  end
  object W765: TTestWidget
    Count = 765
  end
  object W766: TTestWidget
    Count = 766
  end
  object W767: TTestWidget
    Count = 767
  end
  object W768: TTestWidget
    Count = 768
  end
  object W769: TTestWidget
    Count = 769
  end
  object W770: TTestWidget
    Count = 770
  end
  object W771: TTestWidget
    Count = 771
  end
  object W772: TTestWidget
    Count = 772
  end
  object W773: TTestWidget
    Count = 773
  end
  object W774: TTestWidget
    Count = 774
  end
  object W775: TTestWidget
    Count = 775
  end
  object W776: TTestWidget
    Count = 776
  end
  object W777: TTestWidget
    Count = 777
  end
  object W778: TTestWidget
    Count = 778
  end
  object W779: TTestWidget
    Count = 779
  end
  object W780: TTestWidget
    Count = 780
  end
  object W781: TTestWidget
    Count = 781
  end
  object W782: TTestWidget
    Count = 782
  end
  object W783: TTestWidget
    Count = 783
  end
  object W784: TTestWidget
    Count = 784
  end
  object W785: TTestWidget
    Count = 785
  end
  object W786: TTestWidget
    Count = 786
  end
  object W787: TTestWidget
    Count = 787
  end
  object W788: TTestWidget
    Count = 788
  end
  object W789: TTestWidget
    Count = 789
  end
  object W790: TTestWidget
    Count = 790
  end
  object W791: TTestWidget
    Count = 791
  end
  object W792: TTestWidget
    Count = 792
  end
  object W793: TTestWidget
    Count = 793
  end
  object W794: TTestWidget
    Count = 794
  end
  object W795: TTestWidget
    Count = 795
  end
  object W796: TTestWidget
    Count = 796
  end
  object W797: TTestWidget
    Count = 797
  end
  object W798: TTestWidget
    Count = 798
  end
  object W799: TTestWidget
    Count = 799
  end
  object W800: TTestWidget
    Count = 800
  end
  object W801: TTestWidget
    Count = 801
  end
  object W802: TTestWidget
    Count = 802
  end
  object W803: TTestWidget
    Count = 803
  end
  object W804: TTestWidget
    Count = 804
  end
  object W805: TTestWidget
    Count = 805
  end
  object W806: TTestWidget
    Count = 806
  end
  object W807: TTestWidget
    Count = 807
  end
  object W808: TTestWidget
    Count = 808
  end
  object W809: TTestWidget
    Count = 809
  end
  object W810: TTestWidget
    Count = 810
  end
  object W811: TTestWidget
    Count = 811
  end
  object W812: TTestWidget
    Count = 812
  end
  object W813: TTestWidget
    Count = 813
  end
  object W814: TTestWidget
    Count = 814
  end
  object W815: TTestWidget
    Count = 815
  end
  object W816: TTestWidget
    Count = 816
  end
  object W817: TTestWidget
    Count = 817
  end
  object W818: TTestWidget
    Count = 818
  end
  object W819: TTestWidget
    Count = 819
  end
  object W820: TTestWidget
    Count = 820
  end
  object W821: TTestWidget
    Count = 821
  end
  object W822: TTestWidget
    Count = 822
  end
  object W823: TTestWidget
    Count = 823
  end
  object W824: TTestWidget
    Count = 824
  end
  object W825: TTestWidget
    Count = 825
  end
  object W826: TTestWidget
    Count = 826
  end
  object W827: TTestWidget
    Count = 827
  end
  object W828: TTestWidget
    Count = 828
  end
  object W829: TTestWidget
    Count = 829
  end
  object W830: TTestWidget
    Count = 830
  end
  object W831: TTestWidget
    Count = 831
  end
  object W832: TTestWidget
    Count = 832
  end
  object W833: TTestWidget
    Count = 833
  end
  object W834: TTestWidget
    Count = 834
  end
  object W835: TTestWidget
    Count = 835
  end
  object W836: TTestWidget
    Count = 836
  end
  object W837: TTestWidget
    Count = 837
  end
  object W838: TTestWidget
    Count = 838
  end
  object W839: TTestWidget
    Count = 839
  end
  object W840: TTestWidget
    Count = 840
  end
  object W841: TTestWidget
    Count = 841
  end
  object W842: TTestWidget
    Count = 842
  end
  object W843: TTestWidget
    Count = 843
  end
  object W844: TTestWidget
    Count = 844
  end
  object W845: TTestWidget
    Count = 845
  end
  object W846: TTestWidget
    Count = 846
  end
  object W847: TTestWidget
    Count = 847
  end
  object W848: TTestWidget
    Count = 848
  end
  object W849: TTestWidget
    Count = 849
  end
  object W850: TTestWidget
    Count = 850
  end
  object W851: TTestWidget
    Count = 851
  end
  object W852: TTestWidget
    Count = 852
  end
  object W853: TTestWidget
    Count = 853
  end
  object W854: TTestWidget
    Count = 854
  end
  object W855: TTestWidget
    Count = 855
  end
  object W856: TTestWidget
    Count = 856
  end
  object W857: TTestWidget
    Count = 857
  end
  object W858: TTestWidget
    Count = 858
  end
  object W859: TTestWidget
    Count = 859
  end
  object W860: TTestWidget
    Count = 860
  end
  object W861: TTestWidget
    Count = 861
  end
  object W862: TTestWidget
    Count = 862
  end
  object W863: TTestWidget
    Count = 863
  end
  object W864: TTestWidget
    Count = 864
  end
  object W865: TTestWidget
    Count = 865
  end
  object W866: TTestWidget
    Count = 866
  end
  object W867: TTestWidget
    Count = 867
  end
  object W868: TTestWidget
    Count = 868
  end
  object W869: TTestWidget
    Count = 869
  end
  object W870: TTestWidget
    Count = 870
  end
  object W871: TTestWidget
    Count = 871
  end
  object W872: TTestWidget
    Count = 872
  end
  object W873: TTestWidget
    Count = 873
  end
  object W874: TTestWidget
    Count = 874
  end
  object W875: TTestWidget
    Count = 875
  end
  object W876: TTestWidget
    Count = 876
  end
  object W877: TTestWidget
    Count = 877
  end
  object W878: TTestWidget
    Count = 878
  end
  object W879: TTestWidget
    Count = 879
  end
  object W880: TTestWidget
    Count = 880
  end
  object W881: TTestWidget
    Count = 881
  end
  object W882: TTestWidget
    Count = 882
  end
  object W883: TTestWidget
    Count = 883
  end
  object W884: TTestWidget
    Count = 884
  end
  object W885: TTestWidget
    Count = 885
  end
  object W886: TTestWidget
    Count = 886
  end
  object W887: TTestWidget
    Count = 887
  end
  object W888: TTestWidget
    Count = 888
  end
  object W889: TTestWidget
    Count = 889
  end
  object W890: TTestWidget
    Count = 890
  end
  object W891: TTestWidget
    Count = 891
  end
  object W892: TTestWidget
    Count = 892
  end
  object W893: TTestWidget
    Count = 893
  end
  object W894: TTestWidget
    Count = 894
  end
  object W895: TTestWidget
    Count = 895
  end
  object W896: TTestWidget
    Count = 896
  end
  object W897: TTestWidget
    Count = 897
  end
  object W898: TTestWidget
    Count = 898
  end
  object W899: TTestWidget
    Count = 899
  end
  object W900: TTestWidget
    Count = 900
  end
  object W901: TTestWidget
    Count = 901
  end
  object W902: TTestWidget
    Count = 902
  end
  object W903: TTestWidget
    Count = 903
  end
  object W904: TTestWidget
    Count = 904
  end
  object W905: TTestWidget
    Count = 905
  end
  object W906: TTestWidget
    Count = 906
  end
  object W907: TTestWidget
    Count = 907
  end
  object W908: TTestWidget
    Count = 908
  end
  object W909: TTestWidget
    Count = 909
  end
  object W910: TTestWidget
    Count = 910
  end
  object W911: TTestWidget
    Count = 911
  end
  object W912: TTestWidget
    Count = 912
  end
  object W913: TTestWidget
    Count = 913
  end
  object W914: TTestWidget
    Count = 914
  end
  object W915: TTestWidget
    Count = 915
  end
  object W916: TTestWidget
    Count = 916
  end
  object W917: TTestWidget
    Count = 917
  end
  object W918: TTestWidget
    Count = 918
  end
  object W919: TTestWidget
    Count = 919
  end
  object W920: TTestWidget
    Count = 920
  end
  object W921: TTestWidget
    Count = 921
  end
  object W922: TTestWidget
    Count = 922
  end
  object W923: TTestWidget
    Count = 923
  end
  object W924: TTestWidget
    Count = 924
  end
  object W925: TTestWidget
    Count = 925
  end
  object W926: TTestWidget
    Count = 926
  end
  object W927: TTestWidget
    Count = 927
  end
  object W928: TTestWidget
    Count = 928
  end
  object W929: TTestWidget
    Count = 929
  end
  object W930: TTestWidget
    Count = 930
  end
  object W931: TTestWidget
    Count = 931
  end
  object W932: TTestWidget
    Count = 932
  end
  object W933: TTestWidget
    Count = 933
  end
  object W934: TTestWidget
    Count = 934
  end
  object W935: TTestWidget
    Count = 935
  end
  object W936: TTestWidget
    Count = 936
  end
  object W937: TTestWidget
    Count = 937
  end
  object W938: TTestWidget
    Count = 938
  end
  object W939: TTestWidget
    Count = 939
  end
  object W940: TTestWidget
    Count = 940
  end
  object W941: TTestWidget
    Count = 941
  end
  object W942: TTestWidget
    Count = 942
  end
  object W943: TTestWidget
    Count = 943
  end
  object W944: TTestWidget
    Count = 944
  end
  object W945: TTestWidget
    Count = 945
  end
  object W946: TTestWidget
    Count = 946
  end
  object W947: TTestWidget
    Count = 947
  end
  object W948: TTestWidget
    Count = 948
  end
  object W949: TTestWidget
    Count = 949
  end
  object W950: TTestWidget
    Count = 950
  end
  object W951: TTestWidget
    Count = 951
  end
  object W952: TTestWidget
    Count = 952
  end
  object W953: TTestWidget
    Count = 953
  end
  object W954: TTestWidget
    Count = 954
  end
  object W955: TTestWidget
    Count = 955
  end
  object W956: TTestWidget
    Count = 956
  end
  object W957: TTestWidget
    Count = 957
  end
  object W958: TTestWidget
    Count = 958
  end
  object W959: TTestWidget
    Count = 959
  end
  object W960: TTestWidget
    Count = 960
  end
  object W961: TTestWidget
    Count = 961
  end
  object W962: TTestWidget
    Count = 962
  end
  object W963: TTestWidget
    Count = 963
  end
  object W964: TTestWidget
    Count = 964
  end
  object W965: TTestWidget
    Count = 965
  end
  object W966: TTestWidget
    Count = 966
  end
  object W967: TTestWidget
    Count = 967
  end
  object W968: TTestWidget
    Count = 968
  end
  object W969: TTestWidget
    Count = 969
  end
  object W970: TTestWidget
    Count = 970
  end
  object W971: TTestWidget
    Count = 971
  end
  object W972: TTestWidget
    Count = 972
  end
  object W973: TTestWidget
    Count = 973
  end
  object W974: TTestWidget
    Count = 974
  end
  object W975: TTestWidget
    Count = 975
  end
  object W976: TTestWidget
    Count = 976
  end
  object W977: TTestWidget
    Count = 977
  end
  object W978: TTestWidget
    Count = 978
  end
  object W979: TTestWidget
    Count = 979
  end
  object W980: TTestWidget
    Count = 980
  end
  object W981: TTestWidget
    Count = 981
  end
  object W982: TTestWidget
    Count = 982
  end
  object W983: TTestWidget
    Count = 983
  end
  object W984: TTestWidget
    Count = 984
  end
  object W985: TTestWidget
    Count = 985
  end
  object W986: TTestWidget
    Count = 986
  end
  object W987: TTestWidget
    Count = 987
  end
  object W988: TTestWidget
    Count = 988
  end
  object W989: TTestWidget
    Count = 989
  end
  object W990: TTestWidget
    Count = 990
  end
  object W991: TTestWidget
    Count = 991
  end
  object W992: TTestWidget
    Count = 992
  end
  object W993: TTestWidget
    Count = 993
  end
  object W994: TTestWidget
    Count = 994
  end
  object W995: TTestWidget
    Count = 995
  end
  object W996: TTestWidget
    Count = 996
  end
  object W997: TTestWidget
    Count = 997
  end
  object W998: TTestWidget
    Count = 998
  end
  object W999: TTestWidget
    Count = 999
  end
  object W1000: TTestWidget
    Count = 1000
  end
  object W1001: TTestWidget
    Count = 1001
  end
  object W1002: TTestWidget
    Count = 1002
  end
  object W1003: TTestWidget
    Count = 1003
  end
  object W1004: TTestWidget
    Count = 1004
  end
  object W1005: TTestWidget
    Count = 1005
  end
  object W1006: TTestWidget
    Count = 1006
  end
  object W1007: TTestWidget
    Count = 1007
  end
  object W1008: TTestWidget
    Count = 1008
  end
  object W1009: TTestWidget
    Count = 1009
  end
  object W1010: TTestWidget
    Count = 1010
  end
  object W1011: TTestWidget
    Count = 1011
  end
  object W1012: TTestWidget
    Count = 1012
  end
  object W1013: TTestWidget
    Count = 1013
  end
  object W1014: TTestWidget
    Count = 1014
  end
  object W1015: TTestWidget
    Count = 1015
  end
  object W1016: TTestWidget
    Count = 1016
  end
  object W1017: TTestWidget
    Count = 1017
  end
  object W1018: TTestWidget
    Count = 1018
  end
  object W1019: TTestWidget
    Count = 1019
  end
  object W1020: TTestWidget
    Count = 1020
  end
  object W1021: TTestWidget
    Count = 1021
  end
  object W1022: TTestWidget
    Count = 1022
  end
  object W1023: TTestWidget
    Count = 1023
  end
  object W1024: TTestWidget
    Count = 1024
  end
  object W1025: TTestWidget
    Count = 1025
  end
  object W1026: TTestWidget
    Count = 1026
  end
  object W1027: TTestWidget
    Count = 1027
  end
  object W1028: TTestWidget
    Count = 1028
  end
  object W1029: TTestWidget
    Count = 1029
  end
  object W1030: TTestWidget
    Count = 1030
  end
  object W1031: TTestWidget
    Count = 1031
  end
  object W1032: TTestWidget
    Count = 1032
  end
  object W1033: TTestWidget
    Count = 1033
  end
  object W1034: TTestWidget
    Count = 1034
  end
  object W1035: TTestWidget
    Count = 1035
  end
  object W1036: TTestWidget
    Count = 1036
  end
  object W1037: TTestWidget
    Count = 1037
  end
  object W1038: TTestWidget
    Count = 1038
  end
  object W1039: TTestWidget
    Count = 1039
  end
  object W1040: TTestWidget
    Count = 1040
  end
  object W1041: TTestWidget
    Count = 1041
  end
  object W1042: TTestWidget
    Count = 1042
  end
  object W1043: TTestWidget
    Count = 1043
  end
  object W1044: TTestWidget
    Count = 1044
  end
  object W1045: TTestWidget
    Count = 1045
  end
  object W1046: TTestWidget
    Count = 1046
  end
  object W1047: TTestWidget
    Count = 1047
  end
  object W1048: TTestWidget
    Count = 1048
  end
  object W1049: TTestWidget
    Count = 1049
  end
  object W1050: TTestWidget
    Count = 1050
  end
  object W1051: TTestWidget
    Count = 1051
  end
  object W1052: TTestWidget
    Count = 1052
  end
  object W1053: TTestWidget
    Count = 1053
  end
  object W1054: TTestWidget
    Count = 1054
  end
  object W1055: TTestWidget
    Count = 1055
  end
  object W1056: TTestWidget
    Count = 1056
  end
  object W1057: TTestWidget
    Count = 1057
  end
  object W1058: TTestWidget
    Count = 1058
  end
  object W1059: TTestWidget
    Count = 1059
  end
  object W1060: TTestWidget
    Count = 1060
  end
  object W1061: TTestWidget
    Count = 1061
  end
  object W1062: TTestWidget
    Count = 1062
  end
  object W1063: TTestWidget
    Count = 1063
  end
  object W1064: TTestWidget
    Count = 1064
  end
  object W1065: TTestWidget
    Count = 1065
  end
  object W1066: TTestWidget
    Count = 1066
  end
  object W1067: TTestWidget
    Count = 1067
  end
  object W1068: TTestWidget
    Count = 1068
  end
  object W1069: TTestWidget
    Count = 1069
  end
  object W1070: TTestWidget
    Count = 1070
  end
  object W1071: TTestWidget
    Count = 1071
  end
  object W1072: TTestWidget
    Count = 1072
  end
  object W1073: TTestWidget
    Count = 1073
  end
  object W1074: TTestWidget
    Count = 1074
  end
  object W1075: TTestWidget
    Count = 1075
  end
  object W1076: TTestWidget
    Count = 1076
  end
  object W1077: TTestWidget
    Count = 1077
  end
  object W1078: TTestWidget
    Count = 1078
  end
  object W1079: TTestWidget
    Count = 1079
  end
  object W1080: TTestWidget
    Count = 1080
  end
  object W1081: TTestWidget
    Count = 1081
  end
  object W1082: TTestWidget
    Count = 1082
  end
  object W1083: TTestWidget
    Count = 1083
  end
  object W1084: TTestWidget
    Count = 1084
  end
  object W1085: TTestWidget
    Count = 1085
  end
  object W1086: TTestWidget
    Count = 1086
  end
  object W1087: TTestWidget
    Count = 1087
  end
  object W1088: TTestWidget
    Count = 1088
  end
  object W1089: TTestWidget
    Count = 1089
  end
  object W1090: TTestWidget
    Count = 1090
  end
  object W1091: TTestWidget
    Count = 1091
  end
  object W1092: TTestWidget
    Count = 1092
  end
  object W1093: TTestWidget
    Count = 1093
  end
  object W1094: TTestWidget
    Count = 1094
  end
  object W1095: TTestWidget
    Count = 1095
  end
  object W1096: TTestWidget
    Count = 1096
  end
  object W1097: TTestWidget
    Count = 1097
  end
  object W1098: TTestWidget
    Count = 1098
  end
  object W1099: TTestWidget
    Count = 1099
  end
  object W1100: TTestWidget
    Count = 1100
  end
  object W1101: TTestWidget
    Count = 1101
  end
  object W1102: TTestWidget
    Count = 1102
  end
  object W1103: TTestWidget
    Count = 1103
  end
  object W1104: TTestWidget
    Count = 1104
  end
  object W1105: TTestWidget
    Count = 1105
  end
  object W1106: TTestWidget
    Count = 1106
  end
  object W1107: TTestWidget
    Count = 1107
  end
  object W1108: TTestWidget
    Count = 1108
  end
  object W1109: TTestWidget
    Count = 1109
  end
  object W1110: TTestWidget
    Count = 1110
  end
  object W1111: TTestWidget
    Count = 1111
  end
  object W1112: TTestWidget
    Count = 1112
  end
  object W1113: TTestWidget
    Count = 1113
  end
  object W1114: TTestWidget
    Count = 1114
  end
  object W1115: TTestWidget
    Count = 1115
  end
  object W1116: TTestWidget
    Count = 1116
  end
  object W1117: TTestWidget
    Count = 1117
  end
  object W1118: TTestWidget
    Count = 1118
  end
  object W1119: TTestWidget
    Count = 1119
  end
  object W1120: TTestWidget
    Count = 1120
  end
  object W1121: TTestWidget
    Count = 1121
  end
  object W1122: TTestWidget
    Count = 1122
  end
  object W1123: TTestWidget
    Count = 1123
  end
  object W1124: TTestWidget
    Count = 1124
  end
  object W1125: TTestWidget
    Count = 1125
  end
  object W1126: TTestWidget
    Count = 1126
  end
  object W1127: TTestWidget
    Count = 1127
  end
  object W1128: TTestWidget
    Count = 1128
  end
  object W1129: TTestWidget
    Count = 1129
  end
  object W1130: TTestWidget
    Count = 1130
  end
  object W1131: TTestWidget
    Count = 1131
  end
  object W1132: TTestWidget
    Count = 1132
  end
  object W1133: TTestWidget
    Count = 1133
  end
  object W1134: TTestWidget
    Count = 1134
  end
  object W1135: TTestWidget
    Count = 1135
  end
  object W1136: TTestWidget
    Count = 1136
  end
  object W1137: TTestWidget
    Count = 1137
  end
  object W1138: TTestWidget
    Count = 1138
  end
  object W1139: TTestWidget
    Count = 1139
  end
  object W1140: TTestWidget
    Count = 1140
  end
  object W1141: TTestWidget
    Count = 1141
  end
  object W1142: TTestWidget
    Count = 1142
  end
  object W1143: TTestWidget
    Count = 1143
  end
  object W1144: TTestWidget
    Count = 1144
  end
  object W1145: TTestWidget
    Count = 1145
  end
  object W1146: TTestWidget
    Count = 1146
  end
  object W1147: TTestWidget
    Count = 1147
  end
  object W1148: TTestWidget
    Count = 1148
  end
  object W1149: TTestWidget
    Count = 1149
  end
  object W1150: TTestWidget
    Count = 1150
  end
  object W1151: TTestWidget
    Count = 1151
  end
  object W1152: TTestWidget
    Count = 1152
  end
  object W1153: TTestWidget
    Count = 1153
  end
  object W1154: TTestWidget
    Count = 1154
  end
  object W1155: TTestWidget
    Count = 1155
  end
  object W1156: TTestWidget
    Count = 1156
  end
  object W1157: TTestWidget
    Count = 1157
  end
  object W1158: TTestWidget
    Count = 1158
  end
  object W1159: TTestWidget
    Count = 1159
  end
  object W1160: TTestWidget
    Count = 1160
  end
  object W1161: TTestWidget
    Count = 1161
  end
  object W1162: TTestWidget
    Count = 1162
  end
  object W1163: TTestWidget
    Count = 1163
  end
  object W1164: TTestWidget
    Count = 1164
  end
  object W1165: TTestWidget
    Count = 1165
  end
  object W1166: TTestWidget
    Count = 1166
  end
  object W1167: TTestWidget
    Count = 1167
  end
  object W1168: TTestWidget
    Count = 1168
  end
  object W1169: TTestWidget
    Count = 1169
  end
  object W1170: TTestWidget
    Count = 1170
  end
  object W1171: TTestWidget
    Count = 1171
  end
  object W1172: TTestWidget
    Count = 1172
  end
  object W1173: TTestWidget
    Count = 1173
  end
  object W1174: TTestWidget
    Count = 1174
  end
  object W1175: TTestWidget
    Count = 1175
  end
  object W1176: TTestWidget
    Count = 1176
  end
  object W1177: TTestWidget
    Count = 1177
  end
  object W1178: TTestWidget
    Count = 1178
  end
  object W1179: TTestWidget
    Count = 1179
  end
  object W1180: TTestWidget
    Count = 1180
  end
  object W1181: TTestWidget
    Count = 1181
  end
  object W1182: TTestWidget
    Count = 1182
  end
  object W1183: TTestWidget
    Count = 1183
  end
  object W1184: TTestWidget
    Count = 1184
  end
  object W1185: TTestWidget
    Count = 1185
  end
  object W1186: TTestWidget
    Count = 1186
  end
  object W1187: TTestWidget
    Count = 1187
  end
  object W1188: TTestWidget
    Count = 1188
  end
  object W1189: TTestWidget
    Count = 1189
  end
  object W1190: TTestWidget
    Count = 1190
  end
  object W1191: TTestWidget
    Count = 1191
  end
  object W1192: TTestWidget
    Count = 1192
  end
  object W1193: TTestWidget
    Count = 1193
  end
  object W1194: TTestWidget
    Count = 1194
  end
  object W1195: TTestWidget
    Count = 1195
  end
  object W1196: TTestWidget
    Count = 1196
  end
  object W1197: TTestWidget
    Count = 1197
  end
  object W1198: TTestWidget
    Count = 1198
  end
  object W1199: TTestWidget
    Count = 1199
  end
  object W1200: TTestWidget
    Count = 1200
  end
  object W1201: TTestWidget
    Count = 1201
  end
  object W1202: TTestWidget
    Count = 1202
  end
  object W1203: TTestWidget
    Count = 1203
  end
  object W1204: TTestWidget
    Count = 1204
  end
  object W1205: TTestWidget
    Count = 1205
  end
  object W1206: TTestWidget
    Count = 1206
  end
  object W1207: TTestWidget
    Count = 1207
  end
  object W1208: TTestWidget
    Count = 1208
  end
  object W1209: TTestWidget
    Count = 1209
  end
  object W1210: TTestWidget
    Count = 1210
  end
  object W1211: TTestWidget
    Count = 1211
  end
  object W1212: TTestWidget
    Count = 1212
  end
  object W1213: TTestWidget
    Count = 1213
  end
  object W1214: TTestWidget
    Count = 1214
  end
  object W1215: TTestWidget
    Count = 1215
  end
  object W1216: TTestWidget
    Count = 1216
  end
  object W1217: TTestWidget
    Count = 1217
  end
  object W1218: TTestWidget
    Count = 1218
  end
  object W1219: TTestWidget
    Count = 1219
  end
  object W1220: TTestWidget
    Count = 1220
  end
  object W1221: TTestWidget
    Count = 1221
  end
  object W1222: TTestWidget
    Count = 1222
  end
  object W1223: TTestWidget
    Count = 1223
  end
  object W1224: TTestWidget
    Count = 1224
  end
  object W1225: TTestWidget
    Count = 1225
  end
  object W1226: TTestWidget
    Count = 1226
  end
  object W1227: TTestWidget
    Count = 1227
  end
  object W1228: TTestWidget
    Count = 1228
  end
  object W1229: TTestWidget
    Count = 1229
  end
  object W1230: TTestWidget
    Count = 1230
  end
  object W1231: TTestWidget
    Count = 1231
  end
  object W1232: TTestWidget
    Count = 1232
  end
  object W1233: TTestWidget
    Count = 1233
  end
  object W1234: TTestWidget
    Count = 1234
  end
  object W1235: TTestWidget
    Count = 1235
  end
  object W1236: TTestWidget
    Count = 1236
  end
  object W1237: TTestWidget
    Count = 1237
  end
  object W1238: TTestWidget
    Count = 1238
  end
  object W1239: TTestWidget
    Count = 1239
  end
  object W1240: TTestWidget
    Count = 1240
  end
  object W1241: TTestWidget
    Count = 1241
  end
  object W1242: TTestWidget
    Count = 1242
  end
  object W1243: TTestWidget
    Count = 1243
  end
  object W1244: TTestWidget
    Count = 1244
  end
  object W1245: TTestWidget
    Count = 1245
  end
  object W1246: TTestWidget
    Count = 1246
  end
  object W1247: TTestWidget
    Count = 1247
  end
  object W1248: TTestWidget
    Count = 1248
  end
  object W1249: TTestWidget
    Count = 1249
  end
  object W1250: TTestWidget
    Count = 1250
  end
  object W1251: TTestWidget
    Count = 1251
  end
  object W1252: TTestWidget
    Count = 1252
  end
  object W1253: TTestWidget
    Count = 1253
  end
  object W1254: TTestWidget
    Count = 1254
  end
  object W1255: TTestWidget
    Count = 1255
  end
  object W1256: TTestWidget
    Count = 1256
  end
  object W1257: TTestWidget
    Count = 1257
  end
  object W1258: TTestWidget
    Count = 1258
  end
  object W1259: TTestWidget
    Count = 1259
  end
  object W1260: TTestWidget
    Count = 1260
  end
  object W1261: TTestWidget
    Count = 1261
  end
  object W1262: TTestWidget
    Count = 1262
  end
  object W1263: TTestWidget
    Count = 1263
  end
  object W1264: TTestWidget
    Count = 1264
  end
  object W1265: TTestWidget
    Count = 1265
  end
  object W1266: TTestWidget
    Count = 1266
  end
  object W1267: TTestWidget
    Count = 1267
  end
  object W1268: TTestWidget
    Count = 1268
  end
  object W1269: TTestWidget
    Count = 1269
  end
  object W1270: TTestWidget
    Count = 1270
  end
  object W1271: TTestWidget
    Count = 1271
  end
  object W1272: TTestWidget
    Count = 1272
  end
  object W1273: TTestWidget
    Count = 1273
  end
  object W1274: TTestWidget
    Count = 1274
  end
  object W1275: TTestWidget
    Count = 1275
  end
  object W1276: TTestWidget
    Count = 1276
  end
  object W1277: TTestWidget
    Count = 1277
  end
  object W1278: TTestWidget
    Count = 1278
  end
  object W1279: TTestWidget
    Count = 1279
  end
  object W1280: TTestWidget
    Count = 1280
  end
  object W1281: TTestWidget
    Count = 1281
  end
  object W1282: TTestWidget
    Count = 1282
  end
  object W1283: TTestWidget
    Count = 1283
  end
  object W1284: TTestWidget
    Count = 1284
  end
  object W1285: TTestWidget
    Count = 1285
  end
  object W1286: TTestWidget
    Count = 1286
  end
  object W1287: TTestWidget
    Count = 1287
  end
  object W1288: TTestWidget
    Count = 1288
  end
  object W1289: TTestWidget
    Count = 1289
  end
  object W1290: TTestWidget
    Count = 1290
  end
  object W1291: TTestWidget
    Count = 1291
  end
  object W1292: TTestWidget
    Count = 1292
  end
  object W1293: TTestWidget
    Count = 1293
  end
  object W1294: TTestWidget
    Count = 1294
  end
  object W1295: TTestWidget
    Count = 1295
  end
  object W1296: TTestWidget
    Count = 1296
  end
  object W1297: TTestWidget
    Count = 1297
  end
  object W1298: TTestWidget
    Count = 1298
  end
  object W1299: TTestWidget
    Count = 1299
  end
  object W1300: TTestWidget
    Count = 1300
  end
  object W1301: TTestWidget
    Count = 1301
  end
  object W1302: TTestWidget
    Count = 1302
  end
  object W1303: TTestWidget
    Count = 1303
  end
  object W1304: TTestWidget
    Count = 1304
  end
  object W1305: TTestWidget
    Count = 1305
  end
  object W1306: TTestWidget
    Count = 1306
  end
  object W1307: TTestWidget
    Count = 1307
  end
  object W1308: TTestWidget
    Count = 1308
  end
  object W1309: TTestWidget
    Count = 1309
  end
  object W1310: TTestWidget
    Count = 1310
  end
  object W1311: TTestWidget
    Count = 1311
  end
  object W1312: TTestWidget
    Count = 1312
  end
  object W1313: TTestWidget
    Count = 1313
  end
  object W1314: TTestWidget
    Count = 1314
  end
  object W1315: TTestWidget
    Count = 1315
  end
  object W1316: TTestWidget
    Count = 1316
  end
  object W1317: TTestWidget
    Count = 1317
  end
  object W1318: TTestWidget
    Count = 1318
  end
  object W1319: TTestWidget
    Count = 1319
  end
  object W1320: TTestWidget
    Count = 1320
  end
  object W1321: TTestWidget
    Count = 1321
  end
  object W1322: TTestWidget
    Count = 1322
  end
  object W1323: TTestWidget
    Count = 1323
  end
  object W1324: TTestWidget
    Count = 1324
  end
  object W1325: TTestWidget
    Count = 1325
  end
  object W1326: TTestWidget
    Count = 1326
  end
  object W1327: TTestWidget
    Count = 1327
  end
  object W1328: TTestWidget
    Count = 1328
  end
  object W1329: TTestWidget
    Count = 1329
  end
  object W1330: TTestWidget
    Count = 1330
  end
  object W1331: TTestWidget
    Count = 1331
  end
  object W1332: TTestWidget
    Count = 1332
  end
  object W1333: TTestWidget
    Count = 1333
  end
  object W1334: TTestWidget
    Count = 1334
  end
  object W1335: TTestWidget
    Count = 1335
  end
  object W1336: TTestWidget
    Count = 1336
  end
  object W1337: TTestWidget
    Count = 1337
  end
  object W1338: TTestWidget
    Count = 1338
  end
  object W1339: TTestWidget
    Count = 1339
  end
  object W1340: TTestWidget
    Count = 1340
  end
  object W1341: TTestWidget
    Count = 1341
  end
  object W1342: TTestWidget
    Count = 1342
  end
  object W1343: TTestWidget
    Count = 1343
  end
  object W1344: TTestWidget
    Count = 1344
  end
  object W1345: TTestWidget
    Count = 1345
  end
  object W1346: TTestWidget
    Count = 1346
  end
  object W1347: TTestWidget
    Count = 1347
  end
  object W1348: TTestWidget
    Count = 1348
  end
  object W1349: TTestWidget
    Count = 1349
  end
  object W1350: TTestWidget
    Count = 1350
  end
  object W1351: TTestWidget
    Count = 1351
  end
  object W1352: TTestWidget
    Count = 1352
  end
  object W1353: TTestWidget
    Count = 1353
  end
  object W1354: TTestWidget
    Count = 1354
  end
  object W1355: TTestWidget
    Count = 1355
  end
  object W1356: TTestWidget
    Count = 1356
  end
  object W1357: TTestWidget
    Count = 1357
  end
  object W1358: TTestWidget
    Count = 1358
  end
  object W1359: TTestWidget
    Count = 1359
  end
  object W1360: TTestWidget
    Count = 1360
  end
  object W1361: TTestWidget
    Count = 1361
  end
  object W1362: TTestWidget
    Count = 1362
  end
  object W1363: TTestWidget
    Count = 1363
  end
  object W1364: TTestWidget
    Count = 1364
  end
  object W1365: TTestWidget
    Count = 1365
  end
  object W1366: TTestWidget
    Count = 1366
  end
  object W1367: TTestWidget
    Count = 1367
  end
  object W1368: TTestWidget
    Count = 1368
  end
  object W1369: TTestWidget
    Count = 1369
  end
  object W1370: TTestWidget
    Count = 1370
  end
  object W1371: TTestWidget
    Count = 1371
  end
  object W1372: TTestWidget
    Count = 1372
  end
  object W1373: TTestWidget
    Count = 1373
  end
  object W1374: TTestWidget
    Count = 1374
  end
  object W1375: TTestWidget
    Count = 1375
  end
  object W1376: TTestWidget
    Count = 1376
  end
  object W1377: TTestWidget
    Count = 1377
  end
  object W1378: TTestWidget
    Count = 1378
  end
  object W1379: TTestWidget
    Count = 1379
  end
  object W1380: TTestWidget
    Count = 1380
  end
  object W1381: TTestWidget
    Count = 1381
  end
  object W1382: TTestWidget
    Count = 1382
  end
  object W1383: TTestWidget
    Count = 1383
  end
  object W1384: TTestWidget
    Count = 1384
  end
  object W1385: TTestWidget
    Count = 1385
  end
  object W1386: TTestWidget
    Count = 1386
  end
  object W1387: TTestWidget
    Count = 1387
  end
  object W1388: TTestWidget
    Count = 1388
  end
  object W1389: TTestWidget
    Count = 1389
  end
  object W1390: TTestWidget
    Count = 1390
  end
  object W1391: TTestWidget
    Count = 1391
  end
  object W1392: TTestWidget
    Count = 1392
  end
  object W1393: TTestWidget
    Count = 1393
  end
  object W1394: TTestWidget
    Count = 1394
  end
  object W1395: TTestWidget
    Count = 1395
  end
  object W1396: TTestWidget
    Count = 1396
  end
  object W1397: TTestWidget
    Count = 1397
  end
  object W1398: TTestWidget
    Count = 1398
  end
  object W1399: TTestWidget
    Count = 1399
  end
  object W1400: TTestWidget
    Count = 1400
  end
  object W1401: TTestWidget
    Count = 1401
  end
  object W1402: TTestWidget
    Count = 1402
  end
  object W1403: TTestWidget
    Count = 1403
  end
  object W1404: TTestWidget
    Count = 1404
  end
  object W1405: TTestWidget
    Count = 1405
  end
  object W1406: TTestWidget
    Count = 1406
  end
  object W1407: TTestWidget
    Count = 1407
  end
  object W1408: TTestWidget
    Count = 1408
  end
  object W1409: TTestWidget
    Count = 1409
  end
  object W1410: TTestWidget
    Count = 1410
  end
  object W1411: TTestWidget
    Count = 1411
  end
  object W1412: TTestWidget
    Count = 1412
  end
  object W1413: TTestWidget
    Count = 1413
  end
  object W1414: TTestWidget
    Count = 1414
  end
  object W1415: TTestWidget
    Count = 1415
  end
  object W1416: TTestWidget
    Count = 1416
  end
  object W1417: TTestWidget
    Count = 1417
  end
  object W1418: TTestWidget
    Count = 1418
  end
  object W1419: TTestWidget
    Count = 1419
  end
  object W1420: TTestWidget
    Count = 1420
  end
  object W1421: TTestWidget
    Count = 1421
  end
  object W1422: TTestWidget
    Count = 1422
  end
  object W1423: TTestWidget
    Count = 1423
  end
  object W1424: TTestWidget
    Count = 1424
  end
  object W1425: TTestWidget
    Count = 1425
  end
  object W1426: TTestWidget
    Count = 1426
  end
  object W1427: TTestWidget
    Count = 1427
  end
  object W1428: TTestWidget
    Count = 1428
  end
  object W1429: TTestWidget
    Count = 1429
  end
  object W1430: TTestWidget
    Count = 1430
  end
  object W1431: TTestWidget
    Count = 1431
  end
  object W1432: TTestWidget
    Count = 1432
  end
  object W1433: TTestWidget
    Count = 1433
  end
  object W1434: TTestWidget
    Count = 1434
  end
  object W1435: TTestWidget
    Count = 1435
  end
  object W1436: TTestWidget
    Count = 1436
  end
  object W1437: TTestWidget
    Count = 1437
  end
  object W1438: TTestWidget
    Count = 1438
  end
  object W1439: TTestWidget
    Count = 1439
  end
  object W1440: TTestWidget
    Count = 1440
  end
  object W1441: TTestWidget
    Count = 1441
  end
  object W1442: TTestWidget
    Count = 1442
  end
  object W1443: TTestWidget
    Count = 1443
  end
  object W1444: TTestWidget
    Count = 1444
  end
  object W1445: TTestWidget
    Count = 1445
  end
  object W1446: TTestWidget
    Count = 1446
  end
  object W1447: TTestWidget
    Count = 1447
  end
  object W1448: TTestWidget
    Count = 1448
  end
  object W1449: TTestWidget
    Count = 1449
  end
  object W1450: TTestWidget
    Count = 1450
  end
  object W1451: TTestWidget
    Count = 1451
  end
  object W1452: TTestWidget
    Count = 1452
  end
  object W1453: TTestWidget
    Count = 1453
  end
  object W1454: TTestWidget
    Count = 1454
  end
  object W1455: TTestWidget
    Count = 1455
  end
  object W1456: TTestWidget
    Count = 1456
  end
  object W1457: TTestWidget
    Count = 1457
  end
  object W1458: TTestWidget
    Count = 1458
  end
  object W1459: TTestWidget
    Count = 1459
  end
  object W1460: TTestWidget
    Count = 1460
  end
  object W1461: TTestWidget
    Count = 1461
  end
  object W1462: TTestWidget
    Count = 1462
  end
  object W1463: TTestWidget
    Count = 1463
  end
  object W1464: TTestWidget
    Count = 1464
  end
  object W1465: TTestWidget
    Count = 1465
  end
  object W1466: TTestWidget
    Count = 1466
  end
  object W1467: TTestWidget
    Count = 1467
  end
  object W1468: TTestWidget
    Count = 1468
  end
  object W1469: TTestWidget
    Count = 1469
  end
  object W1470: TTestWidget
    Count = 1470
  end
  object W1471: TTestWidget
    Count = 1471
  end
  object W1472: TTestWidget
    Count = 1472
  end
  object W1473: TTestWidget
    Count = 1473
  end
  object W1474: TTestWidget
    Count = 1474
  end
  object W1475: TTestWidget
    Count = 1475
  end
  object W1476: TTestWidget
    Count = 1476
  end
  object W1477: TTestWidget
    Count = 1477
  end
  object W1478: TTestWidget
    Count = 1478
  end
  object W1479: TTestWidget
    Count = 1479
  end
  object W1480: TTestWidget
    Count = 1480
  end
  object W1481: TTestWidget
    Count = 1481
  end
  object W1482: TTestWidget
    Count = 1482
  end
  object W1483: TTestWidget
    Count = 1483
  end
  object W1484: TTestWidget
    Count = 1484
  end
  object W1485: TTestWidget
    Count = 1485
  end
  object W1486: TTestWidget
    Count = 1486
  end
  object W1487: TTestWidget
    Count = 1487
  end
  object W1488: TTestWidget
    Count = 1488
  end
  object W1489: TTestWidget
    Count = 1489
  end
  object W1490: TTestWidget
    Count = 1490
  end
  object W1491: TTestWidget
    Count = 1491
  end
  object W1492: TTestWidget
    Count = 1492
  end
  object W1493: TTestWidget
    Count = 1493
  end
  object W1494: TTestWidget
    Count = 1494
  end
  object W1495: TTestWidget
    Count = 1495
  end
  object W1496: TTestWidget
    Count = 1496
  end
  object W1497: TTestWidget
    Count = 1497
  end
  object W1498: TTestWidget
    Count = 1498
  end
  object W1499: TTestWidget
    Count = 1499
  end
  object W1500: TTestWidget
    Count = 1500
  end
  object W1501: TTestWidget
    Count = 1501
  end
  object W1502: TTestWidget
    Count = 1502
  end
  object W1503: TTestWidget
    Count = 1503
  end
  object W1504: TTestWidget
    Count = 1504
  end
  object W1505: TTestWidget
    Count = 1505
  end
  object W1506: TTestWidget
    Count = 1506
  end
  object W1507: TTestWidget
    Count = 1507
  end
  object W1508: TTestWidget
    Count = 1508
  end
  object W1509: TTestWidget
    Count = 1509
  end
  object W1510: TTestWidget
    Count = 1510
  end
  object W1511: TTestWidget
    Count = 1511
  end
  object W1512: TTestWidget
    Count = 1512
  end
  object W1513: TTestWidget
    Count = 1513
  end
  object W1514: TTestWidget
    Count = 1514
  end
  object W1515: TTestWidget
    Count = 1515
  end
  object W1516: TTestWidget
    Count = 1516
  end
  object W1517: TTestWidget
    Count = 1517
  end
  object W1518: TTestWidget
    Count = 1518
  end
  object W1519: TTestWidget
    Count = 1519
  end
  object W1520: TTestWidget
    Count = 1520
  end
  object W1521: TTestWidget
    Count = 1521
  end
  object W1522: TTestWidget
    Count = 1522
  end
  object W1523: TTestWidget
    Count = 1523
  end
  object W1524: TTestWidget
    Count = 1524
  end
  object W1525: TTestWidget
    Count = 1525
  end
  object W1526: TTestWidget
    Count = 1526
  end
  object W1527: TTestWidget
    Count = 1527
  end
  object W1528: TTestWidget
    Count = 1528
  end
  object W1529: TTestWidget
    Count = 1529
  end
  object W1530: TTestWidget
    Count = 1530
  end
  object W1531: TTestWidget
    Count = 1531
  end
  object W1532: TTestWidget
    Count = 1532
  end
  object W1533: TTestWidget
    Count = 1533
  end
  object W1534: TTestWidget
    Count = 1534
  end
  object W1535: TTestWidget
    Count = 1535
  end
  object W1536: TTestWidget
    Count = 1536
  end
  object W1537: TTestWidget
    Count = 1537
  end
  object W1538: TTestWidget
    Count = 1538
  end
  object W1539: TTestWidget
    Count = 1539
  end
  object W1540: TTestWidget
    Count = 1540
  end
  object W1541: TTestWidget
    Count = 1541
  end
  object W1542: TTestWidget
    Count = 1542
  end
  object W1543: TTestWidget
    Count = 1543
  end
  object W1544: TTestWidget
    Count = 1544
  end
  object W1545: TTestWidget
    Count = 1545
  end
  object W1546: TTestWidget
    Count = 1546
  end
  object W1547: TTestWidget
    Count = 1547
  end
  object W1548: TTestWidget
    Count = 1548
  end
  object W1549: TTestWidget
    Count = 1549
  end
  object W1550: TTestWidget
    Count = 1550
  end
  object W1551: TTestWidget
    Count = 1551
  end
  object W1552: TTestWidget
    Count = 1552
  end
  object W1553: TTestWidget
    Count = 1553
  end
  object W1554: TTestWidget
    Count = 1554
  end
  object W1555: TTestWidget
    Count = 1555
  end
  object W1556: TTestWidget
    Count = 1556
  end
  object W1557: TTestWidget
    Count = 1557
  end
  object W1558: TTestWidget
    Count = 1558
  end
  object W1559: TTestWidget
    Count = 1559
  end
  object W1560: TTestWidget
    Count = 1560
  end
  object W1561: TTestWidget
    Count = 1561
  end
  object W1562: TTestWidget
    Count = 1562
  end
  object W1563: TTestWidget
    Count = 1563
  end
  object W1564: TTestWidget
    Count = 1564
  end
  object W1565: TTestWidget
    Count = 1565
  end
  object W1566: TTestWidget
    Count = 1566
  end
  object W1567: TTestWidget
    Count = 1567
  end
  object W1568: TTestWidget
    Count = 1568
  end
  object W1569: TTestWidget
    Count = 1569
  end
  object W1570: TTestWidget
    Count = 1570
  end
  object W1571: TTestWidget
    Count = 1571
  end
  object W1572: TTestWidget
    Count = 1572
  end
  object W1573: TTestWidget
    Count = 1573
  end
  object W1574: TTestWidget
    Count = 1574
  end
  object W1575: TTestWidget
    Count = 1575
  end
  object W1576: TTestWidget
    Count = 1576
  end
  object W1577: TTestWidget
    Count = 1577
  end
  object W1578: TTestWidget
    Count = 1578
  end
  object W1579: TTestWidget
    Count = 1579
  end
  object W1580: TTestWidget
    Count = 1580
  end
  object W1581: TTestWidget
    Count = 1581
  end
  object W1582: TTestWidget
    Count = 1582
  end
  object W1583: TTestWidget
    Count = 1583
  end
  object W1584: TTestWidget
    Count = 1584
  end
  object W1585: TTestWidget
    Count = 1585
  end
  object W1586: TTestWidget
    Count = 1586
  end
  object W1587: TTestWidget
    Count = 1587
  end
  object W1588: TTestWidget
    Count = 1588
  end
  object W1589: TTestWidget
    Count = 1589
  end
  object W1590: TTestWidget
    Count = 1590
  end
  object W1591: TTestWidget
    Count = 1591
  end
  object W1592: TTestWidget
    Count = 1592
  end
  object W1593: TTestWidget
    Count = 1593
  end
  object W1594: TTestWidget
    Count = 1594
  end
  object W1595: TTestWidget
    Count = 1595
  end
  object W1596: TTestWidget
    Count = 1596
  end
  object W1597: TTestWidget
    Count = 1597
  end
  object W1598: TTestWidget
    Count = 1598
  end
  object W1599: TTestWidget
    Count = 1599
  end
  object W1600: TTestWidget
    Count = 1600
  end
  object W1601: TTestWidget
    Count = 1601
  end
  object W1602: TTestWidget
    Count = 1602
  end
  object W1603: TTestWidget
    Count = 1603
  end
  object W1604: TTestWidget
    Count = 1604
  end
  object W1605: TTestWidget
    Count = 1605
  end
  object W1606: TTestWidget
    Count = 1606
  end
  object W1607: TTestWidget
    Count = 1607
  end
  object W1608: TTestWidget
    Count = 1608
  end
  object W1609: TTestWidget
    Count = 1609
  end
  object W1610: TTestWidget
    Count = 1610
  end
  object W1611: TTestWidget
    Count = 1611
  end
  object W1612: TTestWidget
    Count = 1612
  end
  object W1613: TTestWidget
    Count = 1613
  end
  object W1614: TTestWidget
    Count = 1614
  end
  object W1615: TTestWidget
    Count = 1615
  end
  object W1616: TTestWidget
    Count = 1616
  end
  object W1617: TTestWidget
    Count = 1617
  end
  object W1618: TTestWidget
    Count = 1618
  end
  object W1619: TTestWidget
    Count = 1619
  end
  object W1620: TTestWidget
    Count = 1620
  end
  object W1621: TTestWidget
    Count = 1621
  end
  object W1622: TTestWidget
    Count = 1622
  end
  object W1623: TTestWidget
    Count = 1623
  end
  object W1624: TTestWidget
    Count = 1624
  end
  object W1625: TTestWidget
    Count = 1625
  end
  object W1626: TTestWidget
    Count = 1626
  end
  object W1627: TTestWidget
    Count = 1627
  end
  object W1628: TTestWidget
    Count = 1628
  end
  object W1629: TTestWidget
    Count = 1629
  end
  object W1630: TTestWidget
    Count = 1630
  end
  object W1631: TTestWidget
    Count = 1631
  end
  object W1632: TTestWidget
    Count = 1632
  end
  object W1633: TTestWidget
    Count = 1633
  end
  object W1634: TTestWidget
    Count = 1634
  end
  object W1635: TTestWidget
    Count = 1635
  end
  object W1636: TTestWidget
    Count = 1636
  end
  object W1637: TTestWidget
    Count = 1637
  end
  object W1638: TTestWidget
    Count = 1638
  end
  object W1639: TTestWidget
    Count = 1639
  end
  object W1640: TTestWidget
    Count = 1640
  end
  object W1641: TTestWidget
    Count = 1641
  end
  object W1642: TTestWidget
    Count = 1642
  end
  object W1643: TTestWidget
    Count = 1643
  end
  object W1644: TTestWidget
    Count = 1644
  end
  object W1645: TTestWidget
    Count = 1645
  end
  object W1646: TTestWidget
    Count = 1646
  end
  object W1647: TTestWidget
    Count = 1647
  end
  object W1648: TTestWidget
    Count = 1648
  end
  object W1649: TTestWidget
    Count = 1649
  end
  object W1650: TTestWidget
    Count = 1650
  end
  object W1651: TTestWidget
    Count = 1651
  end
  object W1652: TTestWidget
    Count = 1652
  end
  object W1653: TTestWidget
    Count = 1653
  end
  object W1654: TTestWidget
    Count = 1654
  end
  object W1655: TTestWidget
    Count = 1655
  end
  object W1656: TTestWidget
    Count = 1656
  end
  object W1657: TTestWidget
    Count = 1657
  end
  object W1658: TTestWidget
    Count = 1658
  end
  object W1659: TTestWidget
    Count = 1659
  end
  object W1660: TTestWidget
    Count = 1660
  end
  object W1661: TTestWidget
    Count = 1661
  end
  object W1662: TTestWidget
    Count = 1662
  end
  object W1663: TTestWidget
    Count = 1663
  end
  object W1664: TTestWidget
    Count = 1664
  end
  object W1665: TTestWidget
    Count = 1665
  end
  object W1666: TTestWidget
    Count = 1666
  end
  object W1667: TTestWidget
    Count = 1667
  end
  object W1668: TTestWidget
    Count = 1668
  end
  object W1669: TTestWidget
    Count = 1669
  end
  object W1670: TTestWidget
    Count = 1670
  end
  object W1671: TTestWidget
    Count = 1671
  end
  object W1672: TTestWidget
    Count = 1672
  end
  object W1673: TTestWidget
    Count = 1673
  end
  object W1674: TTestWidget
    Count = 1674
  end
  object W1675: TTestWidget
    Count = 1675
  end
  object W1676: TTestWidget
    Count = 1676
  end
  object W1677: TTestWidget
    Count = 1677
  end
  object W1678: TTestWidget
    Count = 1678
  end
  object W1679: TTestWidget
    Count = 1679
  end
  object W1680: TTestWidget
    Count = 1680
  end
  object W1681: TTestWidget
    Count = 1681
  end
  object W1682: TTestWidget
    Count = 1682
  end
  object W1683: TTestWidget
    Count = 1683
  end
  object W1684: TTestWidget
    Count = 1684
  end
  object W1685: TTestWidget
    Count = 1685
  end
  object W1686: TTestWidget
    Count = 1686
  end
  object W1687: TTestWidget
    Count = 1687
  end
  object W1688: TTestWidget
    Count = 1688
  end
  object W1689: TTestWidget
    Count = 1689
  end
  object W1690: TTestWidget
    Count = 1690
  end
  object W1691: TTestWidget
    Count = 1691
  end
  object W1692: TTestWidget
    Count = 1692
  end
  object W1693: TTestWidget
    Count = 1693
  end
  object W1694: TTestWidget
    Count = 1694
  end
  object W1695: TTestWidget
    Count = 1695
  end
  object W1696: TTestWidget
    Count = 1696
  end
  object W1697: TTestWidget
    Count = 1697
  end
  object W1698: TTestWidget
    Count = 1698
  end
  object W1699: TTestWidget
    Count = 1699
  end
  object W1700: TTestWidget
    Count = 1700
  end
  object W1701: TTestWidget
    Count = 1701
  end
  object W1702: TTestWidget
    Count = 1702
  end
  object W1703: TTestWidget
    Count = 1703
  end
  object W1704: TTestWidget
    Count = 1704
  end
  object W1705: TTestWidget
    Count = 1705
  end
  object W1706: TTestWidget
    Count = 1706
  end
  object W1707: TTestWidget
    Count = 1707
  end
  object W1708: TTestWidget
    Count = 1708
  end
  object W1709: TTestWidget
    Count = 1709
  end
  object W1710: TTestWidget
    Count = 1710
  end
  object W1711: TTestWidget
    Count = 1711
  end
  object W1712: TTestWidget
    Count = 1712
  end
  object W1713: TTestWidget
    Count = 1713
  end
  object W1714: TTestWidget
    Count = 1714
  end
  object W1715: TTestWidget
    Count = 1715
  end
  object W1716: TTestWidget
    Count = 1716
  end
  object W1717: TTestWidget
    Count = 1717
  end
  object W1718: TTestWidget
    Count = 1718
  end
  object W1719: TTestWidget
    Count = 1719
  end
  object W1720: TTestWidget
    Count = 1720
  end
  object W1721: TTestWidget
    Count = 1721
  end
  object W1722: TTestWidget
    Count = 1722
  end
  object W1723: TTestWidget
    Count = 1723
  end
  object W1724: TTestWidget
    Count = 1724
  end
  object W1725: TTestWidget
    Count = 1725
  end
  object W1726: TTestWidget
    Count = 1726
  end
  object W1727: TTestWidget
    Count = 1727
  end
  object W1728: TTestWidget
    Count = 1728
  end
  object W1729: TTestWidget
    Count = 1729
  end
  object W1730: TTestWidget
    Count = 1730
  end
  object W1731: TTestWidget
    Count = 1731
  end
  object W1732: TTestWidget
    Count = 1732
  end
  object W1733: TTestWidget
    Count = 1733
  end
  object W1734: TTestWidget
    Count = 1734
  end
  object W1735: TTestWidget
    Count = 1735
  end
  object W1736: TTestWidget
    Count = 1736
  end
  object W1737: TTestWidget
    Count = 1737
  end
  object W1738: TTestWidget
    Count = 1738
  end
  object W1739: TTestWidget
    Count = 1739
  end
  object W1740: TTestWidget
    Count = 1740
  end
  object W1741: TTestWidget
    Count = 1741
  end
  object W1742: TTestWidget
    Count = 1742
  end
  object W1743: TTestWidget
    Count = 1743
  end
  object W1744: TTestWidget
    Count = 1744
  end
  object W1745: TTestWidget
    Count = 1745
  end
  object W1746: TTestWidget
    Count = 1746
  end
  object W1747: TTestWidget
    Count = 1747
  end
  object W1748: TTestWidget
    Count = 1748
  end
  object W1749: TTestWidget
    Count = 1749
  end
  object W1750: TTestWidget
    Count = 1750
  end
  object W1751: TTestWidget
    Count = 1751
  end
  object W1752: TTestWidget
    Count = 1752
  end
  object W1753: TTestWidget
    Count = 1753
  end
  object W1754: TTestWidget
    Count = 1754
  end
  object W1755: TTestWidget
    Count = 1755
  end
  object W1756: TTestWidget
    Count = 1756
  end
  object W1757: TTestWidget
    Count = 1757
  end
  object W1758: TTestWidget
    Count = 1758
  end
  object W1759: TTestWidget
    Count = 1759
  end
  object W1760: TTestWidget
    Count = 1760
  end
  object W1761: TTestWidget
    Count = 1761
  end
  object W1762: TTestWidget
    Count = 1762
  end
  object W1763: TTestWidget
    Count = 1763
  end
  object W1764: TTestWidget
    Count = 1764
  end
  object W1765: TTestWidget
    Count = 1765
  end
  object W1766: TTestWidget
    Count = 1766
  end
  object W1767: TTestWidget
    Count = 1767
  end
  object W1768: TTestWidget
    Count = 1768
  end
  object W1769: TTestWidget
    Count = 1769
  end
  object W1770: TTestWidget
    Count = 1770
  end
  object W1771: TTestWidget
    Count = 1771
  end
  object W1772: TTestWidget
    Count = 1772
  end
  object W1773: TTestWidget
    Count = 1773
  end
  object W1774: TTestWidget
    Count = 1774
  end
  object W1775: TTestWidget
    Count = 1775
  end
  object W1776: TTestWidget
    Count = 1776
  end
  object W1777: TTestWidget
    Count = 1777
  end
  object W1778: TTestWidget
    Count = 1778
  end
  object W1779: TTestWidget
    Count = 1779
  end
  object W1780: TTestWidget
    Count = 1780
  end
  object W1781: TTestWidget
    Count = 1781
  end
  object W1782: TTestWidget
    Count = 1782
  end
  object W1783: TTestWidget
    Count = 1783
  end
  object W1784: TTestWidget
    Count = 1784
  end
  object W1785: TTestWidget
    Count = 1785
  end
  object W1786: TTestWidget
    Count = 1786
  end
  object W1787: TTestWidget
    Count = 1787
  end
  object W1788: TTestWidget
    Count = 1788
  end
  object W1789: TTestWidget
    Count = 1789
  end
  object W1790: TTestWidget
    Count = 1790
  end
  object W1791: TTestWidget
    Count = 1791
  end
  object W1792: TTestWidget
    Count = 1792
  end
  object W1793: TTestWidget
    Count = 1793
  end
  object W1794: TTestWidget
    Count = 1794
  end
  object W1795: TTestWidget
    Count = 1795
  end
  object W1796: TTestWidget
    Count = 1796
  end
  object W1797: TTestWidget
    Count = 1797
  end
  object W1798: TTestWidget
    Count = 1798
  end
  object W1799: TTestWidget
    Count = 1799
  end
  object W1800: TTestWidget
    Count = 1800
  end
  object W1801: TTestWidget
    Count = 1801
  end
  object W1802: TTestWidget
    Count = 1802
  end
  object W1803: TTestWidget
    Count = 1803
  end
  object W1804: TTestWidget
    Count = 1804
  end
  object W1805: TTestWidget
    Count = 1805
  end
  object W1806: TTestWidget
    Count = 1806
  end
  object W1807: TTestWidget
    Count = 1807
  end
  object W1808: TTestWidget
    Count = 1808
  end
  object W1809: TTestWidget
    Count = 1809
  end
  object W1810: TTestWidget
    Count = 1810
  end
  object W1811: TTestWidget
    Count = 1811
  end
  object W1812: TTestWidget
    Count = 1812
  end
  object W1813: TTestWidget
    Count = 1813
  end
  object W1814: TTestWidget
    Count = 1814
  end
  object W1815: TTestWidget
    Count = 1815
  end
  object W1816: TTestWidget
    Count = 1816
  end
  object W1817: TTestWidget
    Count = 1817
  end
  object W1818: TTestWidget
    Count = 1818
  end
  object W1819: TTestWidget
    Count = 1819
  end
  object W1820: TTestWidget
    Count = 1820
  end
  object W1821: TTestWidget
    Count = 1821
  end
  object W1822: TTestWidget
    Count = 1822
  end
  object W1823: TTestWidget
    Count = 1823
  end
  object W1824: TTestWidget
    Count = 1824
  end
  object W1825: TTestWidget
    Count = 1825
  end
  object W1826: TTestWidget
    Count = 1826
  end
  object W1827: TTestWidget
    Count = 1827
  end
  object W1828: TTestWidget
    Count = 1828
  end
  object W1829: TTestWidget
    Count = 1829
  end
  object W1830: TTestWidget
    Count = 1830
  end
  object W1831: TTestWidget
    Count = 1831
  end
  object W1832: TTestWidget
    Count = 1832
  end
  object W1833: TTestWidget
    Count = 1833
  end
  object W1834: TTestWidget
    Count = 1834
  end
  object W1835: TTestWidget
    Count = 1835
  end
  object W1836: TTestWidget
    Count = 1836
  end
  object W1837: TTestWidget
    Count = 1837
  end
  object W1838: TTestWidget
    Count = 1838
  end
  object W1839: TTestWidget
    Count = 1839
  end
  object W1840: TTestWidget
    Count = 1840
  end
  object W1841: TTestWidget
    Count = 1841
  end
  object W1842: TTestWidget
    Count = 1842
  end
  object W1843: TTestWidget
    Count = 1843
  end
  object W1844: TTestWidget
    Count = 1844
  end
  object W1845: TTestWidget
    Count = 1845
  end
  object W1846: TTestWidget
    Count = 1846
  end
  object W1847: TTestWidget
    Count = 1847
  end
  object W1848: TTestWidget
    Count = 1848
  end
  object W1849: TTestWidget
    Count = 1849
  end
  object W1850: TTestWidget
    Count = 1850
  end
  object W1851: TTestWidget
    Count = 1851
  end
  object W1852: TTestWidget
    Count = 1852
  end
  object W1853: TTestWidget
    Count = 1853
  end
  object W1854: TTestWidget
    Count = 1854
  end
  object W1855: TTestWidget
    Count = 1855
  end
  object W1856: TTestWidget
    Count = 1856
  end
  object W1857: TTestWidget
    Count = 1857
  end
  object W1858: TTestWidget
    Count = 1858
  end
  object W1859: TTestWidget
    Count = 1859
  end
  object W1860: TTestWidget
    Count = 1860
  end
  object W1861: TTestWidget
    Count = 1861
  end
  object W1862: TTestWidget
    Count = 1862
  end
  object W1863: TTestWidget
    Count = 1863
  end
  object W1864: TTestWidget
    Count = 1864
  end
  object W1865: TTestWidget
    Count = 1865
  end
  object W1866: TTestWidget
    Count = 1866
  end
  object W1867: TTestWidget
    Count = 1867
  end
  object W1868: TTestWidget
    Count = 1868
  end
  object W1869: TTestWidget
    Count = 1869
  end
  object W1870: TTestWidget
    Count = 1870
  end
  object W1871: TTestWidget
    Count = 1871
  end
  object W1872: TTestWidget
    Count = 1872
  end
  object W1873: TTestWidget
    Count = 1873
  end
  object W1874: TTestWidget
    Count = 1874
  end
  object W1875: TTestWidget
    Count = 1875
  end
  object W1876: TTestWidget
    Count = 1876
  end
  object W1877: TTestWidget
    Count = 1877
  end
  object W1878: TTestWidget
    Count = 1878
  end
  object W1879: TTestWidget
    Count = 1879
  end
  object W1880: TTestWidget
    Count = 1880
  end
  object W1881: TTestWidget
    Count = 1881
  end
  object W1882: TTestWidget
    Count = 1882
  end
  object W1883: TTestWidget
    Count = 1883
  end
  object W1884: TTestWidget
    Count = 1884
  end
  object W1885: TTestWidget
    Count = 1885
  end
  object W1886: TTestWidget
    Count = 1886
  end
  object W1887: TTestWidget
    Count = 1887
  end
  object W1888: TTestWidget
    Count = 1888
  end
  object W1889: TTestWidget
    Count = 1889
  end
  object W1890: TTestWidget
    Count = 1890
  end
  object W1891: TTestWidget
    Count = 1891
  end
  object W1892: TTestWidget
    Count = 1892
  end
  object W1893: TTestWidget
    Count = 1893
  end
  object W1894: TTestWidget
    Count = 1894
  end
  object W1895: TTestWidget
    Count = 1895
  end
  object W1896: TTestWidget
    Count = 1896
  end
  object W1897: TTestWidget
    Count = 1897
  end
  object W1898: TTestWidget
    Count = 1898
  end
  object W1899: TTestWidget
    Count = 1899
  end
  object W1900: TTestWidget
    Count = 1900
  end
  object W1901: TTestWidget
    Count = 1901
  end
  object W1902: TTestWidget
    Count = 1902
  end
  object W1903: TTestWidget
    Count = 1903
  end
  object W1904: TTestWidget
    Count = 1904
  end
  object W1905: TTestWidget
    Count = 1905
  end
  object W1906: TTestWidget
    Count = 1906
  end
  object W1907: TTestWidget
    Count = 1907
  end
  object W1908: TTestWidget
    Count = 1908
  end
  object W1909: TTestWidget
    Count = 1909
  end
  object W1910: TTestWidget
    Count = 1910
  end
  object W1911: TTestWidget
    Count = 1911
  end
  object W1912: TTestWidget
    Count = 1912
  end
  object W1913: TTestWidget
    Count = 1913
  end
  object W1914: TTestWidget
    Count = 1914
  end
  object W1915: TTestWidget
    Count = 1915
  end
  object W1916: TTestWidget
    Count = 1916
  end
  object W1917: TTestWidget
    Count = 1917
  end
  object W1918: TTestWidget
    Count = 1918
  end
  object W1919: TTestWidget
    Count = 1919
  end
  object W1920: TTestWidget
    Count = 1920
  end
  object W1921: TTestWidget
    Count = 1921
  end
  object W1922: TTestWidget
    Count = 1922
  end
  object W1923: TTestWidget
    Count = 1923
  end
  object W1924: TTestWidget
    Count = 1924
  end
  object W1925: TTestWidget
    Count = 1925
  end
  object W1926: TTestWidget
    Count = 1926
  end
  object W1927: TTestWidget
    Count = 1927
  end
  object W1928: TTestWidget
    Count = 1928
  end
  object W1929: TTestWidget
    Count = 1929
  end
  object W1930: TTestWidget
    Count = 1930
  end
  object W1931: TTestWidget
    Count = 1931
  end
  object W1932: TTestWidget
    Count = 1932
  end
  object W1933: TTestWidget
    Count = 1933
  end
  object W1934: TTestWidget
    Count = 1934
  end
  object W1935: TTestWidget
    Count = 1935
  end
  object W1936: TTestWidget
    Count = 1936
  end
  object W1937: TTestWidget
    Count = 1937
  end
  object W1938: TTestWidget
    Count = 1938
  end
  object W1939: TTestWidget
    Count = 1939
  end
  object W1940: TTestWidget
    Count = 1940
  end
  object W1941: TTestWidget
    Count = 1941
  end
  object W1942: TTestWidget
    Count = 1942
  end
  object W1943: TTestWidget
    Count = 1943
  end
  object W1944: TTestWidget
    Count = 1944
  end
  object W1945: TTestWidget
    Count = 1945
  end
  object W1946: TTestWidget
    Count = 1946
  end
  object W1947: TTestWidget
    Count = 1947
  end
  object W1948: TTestWidget
    Count = 1948
  end
  object W1949: TTestWidget
    Count = 1949
  end
  object W1950: TTestWidget
    Count = 1950
  end
  object W1951: TTestWidget
    Count = 1951
  end
  object W1952: TTestWidget
    Count = 1952
  end
  object W1953: TTestWidget
    Count = 1953
  end
  object W1954: TTestWidget
    Count = 1954
  end
  object W1955: TTestWidget
    Count = 1955
  end
  object W1956: TTestWidget
    Count = 1956
  end
  object W1957: TTestWidget
    Count = 1957
  end
  object W1958: TTestWidget
    Count = 1958
  end
  object W1959: TTestWidget
    Count = 1959
  end
  object W1960: TTestWidget
    Count = 1960
  end
  object W1961: TTestWidget
    Count = 1961
  end
  object W1962: TTestWidget
    Count = 1962
  end
  object W1963: TTestWidget
    Count = 1963
  end
  object W1964: TTestWidget
    Count = 1964
  end
  object W1965: TTestWidget
    Count = 1965
  end
  object W1966: TTestWidget
    Count = 1966
  end
  object W1967: TTestWidget
    Count = 1967
  end
  object W1968: TTestWidget
    Count = 1968
  end
  object W1969: TTestWidget
    Count = 1969
  end
  object W1970: TTestWidget
    Count = 1970
  end
  object W1971: TTestWidget
    Count = 1971
  end
  object W1972: TTestWidget
    Count = 1972
  end
  object W1973: TTestWidget
    Count = 1973
  end
  object W1974: TTestWidget
    Count = 1974
  end
  object W1975: TTestWidget
    Count = 1975
  end
  object W1976: TTestWidget
    Count = 1976
  end
  object W1977: TTestWidget
    Count = 1977
  end
  object W1978: TTestWidget
    Count = 1978
  end
  object W1979: TTestWidget
    Count = 1979
  end
  object W1980: TTestWidget
    Count = 1980
  end
  object W1981: TTestWidget
    Count = 1981
  end
  object W1982: TTestWidget
    Count = 1982
  end
  object W1983: TTestWidget
    Count = 1983
  end
  object W1984: TTestWidget
    Count = 1984
  end
  object W1985: TTestWidget
    Count = 1985
  end
  object W1986: TTestWidget
    Count = 1986
  end
  object W1987: TTestWidget
    Count = 1987
  end
  object W1988: TTestWidget
    Count = 1988
  end
  object W1989: TTestWidget
    Count = 1989
  end
  object W1990: TTestWidget
    Count = 1990
  end
  object W1991: TTestWidget
    Count = 1991
  end
  object W1992: TTestWidget
    Count = 1992
  end
  object W1993: TTestWidget
    Count = 1993
  end
  object W1994: TTestWidget
    Count = 1994
  end
  object W1995: TTestWidget
    Count = 1995
  end
  object W1996: TTestWidget
    Count = 1996
  end
  object W1997: TTestWidget
    Count = 1997
  end
  object W1998: TTestWidget
    Count = 1998
  end
  object W1999: TTestWidget
    Count = 1999
  end
  object W2000: TTestWidget
    Count = 2000
  end
  object W2001: TTestWidget
    Count = 2001
  end
  object W2002: TTestWidget
    Count = 2002
  end
  object W2003: TTestWidget
    Count = 2003
  end
  object W2004: TTestWidget
    Count = 2004
  end
  object W2005: TTestWidget
    Count = 2005
  end
  object W2006: TTestWidget
    Count = 2006
  end
  object W2007: TTestWidget
    Count = 2007
  end
  object W2008: TTestWidget
    Count = 2008
  end
  object W2009: TTestWidget
    Count = 2009
  end
  object W2010: TTestWidget
    Count = 2010
  end
  object W2011: TTestWidget
    Count = 2011
  end
  object W2012: TTestWidget
    Count = 2012
  end
  object W2013: TTestWidget
    Count = 2013
  end
  object W2014: TTestWidget
    Count = 2014
  end
  object W2015: TTestWidget
    Count = 2015
  end
  object W2016: TTestWidget
    Count = 2016
  end
  object W2017: TTestWidget
    Count = 2017
  end
  object W2018: TTestWidget
    Count = 2018
  end
  object W2019: TTestWidget
    Count = 2019
  end
  object W2020: TTestWidget
    Count = 2020
  end
  object W2021: TTestWidget
    Count = 2021
  end
  object W2022: TTestWidget
    Count = 2022
  end
  object W2023: TTestWidget
    Count = 2023
  end
  object W2024: TTestWidget
    Count = 2024
  end
  object W2025: TTestWidget
    Count = 2025
  end
  object W2026: TTestWidget
    Count = 2026
  end
  object W2027: TTestWidget
    Count = 2027
  end
  object W2028: TTestWidget
    Count = 2028
  end
  object W2029: TTestWidget
    Count = 2029
  end
  object W2030: TTestWidget
    Count = 2030
  end
  object W2031: TTestWidget
    Count = 2031
  end
  object W2032: TTestWidget
    Count = 2032
  end
  object W2033: TTestWidget
    Count = 2033
  end
  object W2034: TTestWidget
    Count = 2034
  end
  object W2035: TTestWidget
    Count = 2035
  end
  object W2036: TTestWidget
    Count = 2036
  end
  object W2037: TTestWidget
    Count = 2037
  end
  object W2038: TTestWidget
    Count = 2038
  end
  object W2039: TTestWidget
    Count = 2039
  end
  object W2040: TTestWidget
    Count = 2040
  end
  object W2041: TTestWidget
    Count = 2041
  end
  object W2042: TTestWidget
    Count = 2042
  end
  object W2043: TTestWidget
    Count = 2043
  end
  object W2044: TTestWidget
    Count = 2044
  end
  object W2045: TTestWidget
    Count = 2045
  end
  object W2046: TTestWidget
    Count = 2046
  end
  object W2047: TTestWidget
    Count = 2047
  end
  object W2048: TTestWidget
    Count = 2048
  end
  object W2049: TTestWidget
    Count = 2049
  end
  object W2050: TTestWidget
    Count = 2050
  end
  object W2051: TTestWidget
    Count = 2051
  end
  object W2052: TTestWidget
    Count = 2052
  end
  object W2053: TTestWidget
    Count = 2053
  end
  object W2054: TTestWidget
    Count = 2054
  end
  object W2055: TTestWidget
    Count = 2055
  end
  object W2056: TTestWidget
    Count = 2056
  end
  object W2057: TTestWidget
    Count = 2057
  end
  object W2058: TTestWidget
    Count = 2058
  end
  object W2059: TTestWidget
    Count = 2059
  end
  object W2060: TTestWidget
    Count = 2060
  end
  object W2061: TTestWidget
    Count = 2061
  end
  object W2062: TTestWidget
    Count = 2062
  end
  object W2063: TTestWidget
    Count = 2063
  end
  object W2064: TTestWidget
    Count = 2064
  end
  object W2065: TTestWidget
    Count = 2065
  end
  object W2066: TTestWidget
    Count = 2066
  end
  object W2067: TTestWidget
    Count = 2067
  end
  object W2068: TTestWidget
    Count = 2068
  end
  object W2069: TTestWidget
    Count = 2069
  end
  object W2070: TTestWidget
    Count = 2070
  end
  object W2071: TTestWidget
    Count = 2071
  end
  object W2072: TTestWidget
    Count = 2072
  end
  object W2073: TTestWidget
    Count = 2073
  end
  object W2074: TTestWidget
    Count = 2074
  end
  object W2075: TTestWidget
    Count = 2075
  end
  object W2076: TTestWidget
    Count = 2076
  end
  object W2077: TTestWidget
    Count = 2077
  end
  object W2078: TTestWidget
    Count = 2078
  end
  object W2079: TTestWidget
    Count = 2079
  end
  object W2080: TTestWidget
    Count = 2080
  end
  object W2081: TTestWidget
    Count = 2081
  end
  object W2082: TTestWidget
    Count = 2082
  end
  object W2083: TTestWidget
    Count = 2083
  end
  object W2084: TTestWidget
    Count = 2084
  end
  object W2085: TTestWidget
    Count = 2085
  end
  object W2086: TTestWidget
    Count = 2086
  end
  object W2087: TTestWidget
    Count = 2087
  end
  object W2088: TTestWidget
    Count = 2088
  end
  object W2089: TTestWidget
    Count = 2089
  end
  object W2090: TTestWidget
    Count = 2090
  end
  object W2091: TTestWidget
    Count = 2091
  end
  object W2092: TTestWidget
    Count = 2092
  end
  object W2093: TTestWidget
    Count = 2093
  end
  object W2094: TTestWidget
    Count = 2094
  end
  object W2095: TTestWidget
    Count = 2095
  end
  object W2096: TTestWidget
    Count = 2096
  end
  object W2097: TTestWidget
    Count = 2097
  end
  object W2098: TTestWidget
    Count = 2098
  end
  object W2099: TTestWidget
    Count = 2099
  end
  object W2100: TTestWidget
    Count = 2100
  end
  object W2101: TTestWidget
    Count = 2101
  end
  object W2102: TTestWidget
    Count = 2102
  end
  object W2103: TTestWidget
    Count = 2103
  end
  object W2104: TTestWidget
    Count = 2104
  end
  object W2105: TTestWidget
    Count = 2105
  end
  object W2106: TTestWidget
    Count = 2106
  end
  object W2107: TTestWidget
    Count = 2107
  end
  object W2108: TTestWidget
    Count = 2108
  end
  object W2109: TTestWidget
    Count = 2109
  end
  object W2110: TTestWidget
    Count = 2110
  end
  object W2111: TTestWidget
    Count = 2111
  end
  object W2112: TTestWidget
    Count = 2112
  end
  object W2113: TTestWidget
    Count = 2113
  end
  object W2114: TTestWidget
    Count = 2114
  end
  object W2115: TTestWidget
    Count = 2115
  end
  object W2116: TTestWidget
    Count = 2116
  end
  object W2117: TTestWidget
    Count = 2117
  end
  object W2118: TTestWidget
    Count = 2118
  end
  object W2119: TTestWidget
    Count = 2119
  end
  object W2120: TTestWidget
    Count = 2120
  end
  object W2121: TTestWidget
    Count = 2121
  end
  object W2122: TTestWidget
    Count = 2122
  end
  object W2123: TTestWidget
    Count = 2123
  end
  object W2124: TTestWidget
    Count = 2124
  end
  object W2125: TTestWidget
    Count = 2125
  end
  object W2126: TTestWidget
    Count = 2126
  end
  object W2127: TTestWidget
    Count = 2127
  end
  object W2128: TTestWidget
    Count = 2128
  end
  object W2129: TTestWidget
    Count = 2129
  end
  object W2130: TTestWidget
    Count = 2130
  end
  object W2131: TTestWidget
    Count = 2131
  end
  object W2132: TTestWidget
    Count = 2132
  end
  object W2133: TTestWidget
    Count = 2133
  end
  object W2134: TTestWidget
    Count = 2134
  end
  object W2135: TTestWidget
    Count = 2135
  end
  object W2136: TTestWidget
    Count = 2136
  end
  object W2137: TTestWidget
    Count = 2137
  end
  object W2138: TTestWidget
    Count = 2138
  end
  object W2139: TTestWidget
    Count = 2139
  end
  object W2140: TTestWidget
    Count = 2140
  end
  object W2141: TTestWidget
    Count = 2141
  end
  object W2142: TTestWidget
    Count = 2142
  end
  object W2143: TTestWidget
    Count = 2143
  end
  object W2144: TTestWidget
    Count = 2144
  end
  object W2145: TTestWidget
    Count = 2145
  end
  object W2146: TTestWidget
    Count = 2146
  end
  object W2147: TTestWidget
    Count = 2147
  end
  object W2148: TTestWidget
    Count = 2148
  end
  object W2149: TTestWidget
    Count = 2149
  end
  object W2150: TTestWidget
    Count = 2150
  end
  object W2151: TTestWidget
    Count = 2151
  end
  object W2152: TTestWidget
    Count = 2152
  end
  object W2153: TTestWidget
    Count = 2153
  end
  object W2154: TTestWidget
    Count = 2154
  end
  object W2155: TTestWidget
    Count = 2155
  end
  object W2156: TTestWidget
    Count = 2156
  end
  object W2157: TTestWidget
    Count = 2157
  end
  object W2158: TTestWidget
    Count = 2158
  end
  object W2159: TTestWidget
    Count = 2159
  end
  object W2160: TTestWidget
    Count = 2160
  end
  object W2161: TTestWidget
    Count = 2161
  end
  object W2162: TTestWidget
    Count = 2162
  end
  object W2163: TTestWidget
    Count = 2163
  end
  object W2164: TTestWidget
    Count = 2164
  end
  object W2165: TTestWidget
    Count = 2165
  end
  object W2166: TTestWidget
    Count = 2166
  end
  object W2167: TTestWidget
    Count = 2167
  end
  object W2168: TTestWidget
    Count = 2168
  end
  object W2169: TTestWidget
    Count = 2169
  end
  object W2170: TTestWidget
    Count = 2170
  end
  object W2171: TTestWidget
    Count = 2171
  end
  object W2172: TTestWidget
    Count = 2172
  end
  object W2173: TTestWidget
    Count = 2173
  end
  object W2174: TTestWidget
    Count = 2174
  end
  object W2175: TTestWidget
    Count = 2175
  end
  object W2176: TTestWidget
    Count = 2176
  end
  object W2177: TTestWidget
    Count = 2177
  end
  object W2178: TTestWidget
    Count = 2178
  end
  object W2179: TTestWidget
    Count = 2179
  end
  object W2180: TTestWidget
    Count = 2180
  end
  object W2181: TTestWidget
    Count = 2181
  end
  object W2182: TTestWidget
    Count = 2182
  end
  object W2183: TTestWidget
    Count = 2183
  end
  object W2184: TTestWidget
    Count = 2184
  end
  object W2185: TTestWidget
    Count = 2185
  end
  object W2186: TTestWidget
    Count = 2186
  end
  object W2187: TTestWidget
    Count = 2187
  end
  object W2188: TTestWidget
    Count = 2188
  end
  object W2189: TTestWidget
    Count = 2189
  end
  object W2190: TTestWidget
    Count = 2190
  end
  object W2191: TTestWidget
    Count = 2191
  end
  object W2192: TTestWidget
    Count = 2192
  end
  object W2193: TTestWidget
    Count = 2193
  end
  object W2194: TTestWidget
    Count = 2194
  end
  object W2195: TTestWidget
    Count = 2195
  end
  object W2196: TTestWidget
    Count = 2196
  end
  object W2197: TTestWidget
    Count = 2197
  end
  object W2198: TTestWidget
    Count = 2198
  end
  object W2199: TTestWidget
    Count = 2199
  end
  object W2200: TTestWidget
    Count = 2200
  end
  object W2201: TTestWidget
    Count = 2201
  end
  object W2202: TTestWidget
    Count = 2202
  end
  object W2203: TTestWidget
    Count = 2203
  end
  object W2204: TTestWidget
    Count = 2204
  end
  object W2205: TTestWidget
    Count = 2205
  end
  object W2206: TTestWidget
    Count = 2206
  end
  object W2207: TTestWidget
    Count = 2207
  end
  object W2208: TTestWidget
    Count = 2208
  end
  object W2209: TTestWidget
    Count = 2209
  end
  object W2210: TTestWidget
    Count = 2210
  end
  object W2211: TTestWidget
    Count = 2211
  end
  object W2212: TTestWidget
    Count = 2212
  end
  object W2213: TTestWidget
    Count = 2213
  end
  object W2214: TTestWidget
    Count = 2214
  end
  object W2215: TTestWidget
    Count = 2215
  end
  object W2216: TTestWidget
    Count = 2216
  end
  object W2217: TTestWidget
    Count = 2217
  end
  object W2218: TTestWidget
    Count = 2218
  end
  object W2219: TTestWidget
    Count = 2219
  end
  object W2220: TTestWidget
    Count = 2220
  end
  object W2221: TTestWidget
    Count = 2221
  end
  object W2222: TTestWidget
    Count = 2222
  end
  object W2223: TTestWidget
    Count = 2223
  end
  object W2224: TTestWidget
    Count = 2224
  end
  object W2225: TTestWidget
    Count = 2225
  end
  object W2226: TTestWidget
    Count = 2226
  end
  object W2227: TTestWidget
    Count = 2227
  end
  object W2228: TTestWidget
    Count = 2228
  end
  object W2229: TTestWidget
    Count = 2229
  end
  object W2230: TTestWidget
    Count = 2230
  end
  object W2231: TTestWidget
    Count = 2231
  end
  object W2232: TTestWidget
    Count = 2232
  end
  object W2233: TTestWidget
    Count = 2233
  end
  object W2234: TTestWidget
    Count = 2234
  end
  object W2235: TTestWidget
    Count = 2235
  end
  object W2236: TTestWidget
    Count = 2236
  end
  object W2237: TTestWidget
    Count = 2237
  end
  object W2238: TTestWidget
    Count = 2238
  end
  object W2239: TTestWidget
    Count = 2239
  end
  object W2240: TTestWidget
    Count = 2240
  end
  object W2241: TTestWidget
    Count = 2241
  end
  object W2242: TTestWidget
    Count = 2242
  end
  object W2243: TTestWidget
    Count = 2243
  end
  object W2244: TTestWidget
    Count = 2244
  end
  object W2245: TTestWidget
    Count = 2245
  end
  object W2246: TTestWidget
    Count = 2246
  end
  object W2247: TTestWidget
    Count = 2247
  end
  object W2248: TTestWidget
    Count = 2248
  end
  object W2249: TTestWidget
    Count = 2249
  end
  object W2250: TTestWidget
    Count = 2250
  end
  object W2251: TTestWidget
    Count = 2251
  end
  object W2252: TTestWidget
    Count = 2252
  end
  object W2253: TTestWidget
    Count = 2253
  end
  object W2254: TTestWidget
    Count = 2254
  end
  object W2255: TTestWidget
    Count = 2255
  end
  object W2256: TTestWidget
    Count = 2256
  end
  object W2257: TTestWidget
    Count = 2257
  end
  object W2258: TTestWidget
    Count = 2258
  end
  object W2259: TTestWidget
    Count = 2259
  end
  object W2260: TTestWidget
    Count = 2260
  end
  object W2261: TTestWidget
    Count = 2261
  end
  object W2262: TTestWidget
    Count = 2262
  end
  object W2263: TTestWidget
    Count = 2263
  end
  object W2264: TTestWidget
    Count = 2264
  end
  object W2265: TTestWidget
    Count = 2265
  end
  object W2266: TTestWidget
    Count = 2266
  end
  object W2267: TTestWidget
    Count = 2267
  end
  object W2268: TTestWidget
    Count = 2268
  end
  object W2269: TTestWidget
    Count = 2269
  end
  object W2270: TTestWidget
    Count = 2270
  end
  object W2271: TTestWidget
    Count = 2271
  end
  object W2272: TTestWidget
    Count = 2272
  end
  object W2273: TTestWidget
    Count = 2273
  end
  object W2274: TTestWidget
    Count = 2274
  end
  object W2275: TTestWidget
    Count = 2275
  end
  object W2276: TTestWidget
    Count = 2276
  end
  object W2277: TTestWidget
    Count = 2277
  end
  object W2278: TTestWidget
    Count = 2278
  end
  object W2279: TTestWidget
    Count = 2279
  end
  object W2280: TTestWidget
    Count = 2280
  end
  object W2281: TTestWidget
    Count = 2281
  end
  object W2282: TTestWidget
    Count = 2282
  end
  object W2283: TTestWidget
    Count = 2283
  end
  object W2284: TTestWidget
    Count = 2284
  end
  object W2285: TTestWidget
    Count = 2285
  end
  object W2286: TTestWidget
    Count = 2286
  end
  object W2287: TTestWidget
    Count = 2287
  end
  object W2288: TTestWidget
    Count = 2288
  end
  object W2289: TTestWidget
    Count = 2289
  end
  object W2290: TTestWidget
    Count = 2290
  end
  object W2291: TTestWidget
    Count = 2291
  end
  object W2292: TTestWidget
    Count = 2292
  end
  object W2293: TTestWidget
    Count = 2293
  end
  object W2294: TTestWidget
    Count = 2294
  end
  object W2295: TTestWidget
    Count = 2295
  end
  object W2296: TTestWidget
    Count = 2296
  end
  object W2297: TTestWidget
    Count = 2297
  end
  object W2298: TTestWidget
    Count = 2298
  end
  object W2299: TTestWidget
    Count = 2299
  end
  object W2300: TTestWidget
    Count = 2300
  end
  object W2301: TTestWidget
    Count = 2301
  end
  object W2302: TTestWidget
    Count = 2302
  end
  object W2303: TTestWidget
    Count = 2303
  end
  object W2304: TTestWidget
    Count = 2304
  end
  object W2305: TTestWidget
    Count = 2305
  end
  object W2306: TTestWidget
    Count = 2306
  end
  object W2307: TTestWidget
    Count = 2307
  end
  object W2308: TTestWidget
    Count = 2308
  end
  object W2309: TTestWidget
    Count = 2309
  end
  object W2310: TTestWidget
    Count = 2310
  end
  object W2311: TTestWidget
    Count = 2311
  end
  object W2312: TTestWidget
    Count = 2312
  end
  object W2313: TTestWidget
    Count = 2313
  end
  object W2314: TTestWidget
    Count = 2314
  end
  object W2315: TTestWidget
    Count = 2315
  end
  object W2316: TTestWidget
    Count = 2316
  end
  object W2317: TTestWidget
    Count = 2317
  end
  object W2318: TTestWidget
    Count = 2318
  end
  object W2319: TTestWidget
    Count = 2319
  end
  object W2320: TTestWidget
    Count = 2320
  end
  object W2321: TTestWidget
    Count = 2321
  end
  object W2322: TTestWidget
    Count = 2322
  end
  object W2323: TTestWidget
    Count = 2323
  end
  object W2324: TTestWidget
    Count = 2324
  end
  object W2325: TTestWidget
    Count = 2325
  end
  object W2326: TTestWidget
    Count = 2326
  end
  object W2327: TTestWidget
    Count = 2327
  end
  object W2328: TTestWidget
    Count = 2328
  end
  object W2329: TTestWidget
    Count = 2329
  end
  object W2330: TTestWidget
    Count = 2330
  end
  object W2331: TTestWidget
    Count = 2331
  end
  object W2332: TTestWidget
    Count = 2332
  end
  object W2333: TTestWidget
    Count = 2333
  end
  object W2334: TTestWidget
    Count = 2334
  end
  object W2335: TTestWidget
    Count = 2335
  end
  object W2336: TTestWidget
    Count = 2336
  end
  object W2337: TTestWidget
    Count = 2337
  end
  object W2338: TTestWidget
    Count = 2338
  end
  object W2339: TTestWidget
    Count = 2339
  end
  object W2340: TTestWidget
    Count = 2340
  end
  object W2341: TTestWidget
    Count = 2341
  end
  object W2342: TTestWidget
    Count = 2342
  end
  object W2343: TTestWidget
    Count = 2343
  end
  object W2344: TTestWidget
    Count = 2344
  end
  object W2345: TTestWidget
    Count = 2345
  end
  object W2346: TTestWidget
    Count = 2346
  end
  object W2347: TTestWidget
    Count = 2347
  end
  object W2348: TTestWidget
    Count = 2348
  end
  object W2349: TTestWidget
    Count = 2349
  end
  object W2350: TTestWidget
    Count = 2350
  end
  object W2351: TTestWidget
    Count = 2351
  end
  object W2352: TTestWidget
    Count = 2352
  end
  object W2353: TTestWidget
    Count = 2353
  end
  object W2354: TTestWidget
    Count = 2354
  end
  object W2355: TTestWidget
    Count = 2355
  end
  object W2356: TTestWidget
    Count = 2356
  end
  object W2357: TTestWidget
    Count = 2357
  end
  object W2358: TTestWidget
    Count = 2358
  end
  object W2359: TTestWidget
    Count = 2359
  end
  object W2360: TTestWidget
    Count = 2360
  end
  object W2361: TTestWidget
    Count = 2361
  end
  object W2362: TTestWidget
    Count = 2362
  end
  object W2363: TTestWidget
    Count = 2363
  end
  object W2364: TTestWidget
    Count = 2364
  end
  object W2365: TTestWidget
    Count = 2365
  end
  object W2366: TTestWidget
    Count = 2366
  end
  object W2367: TTestWidget
    Count = 2367
  end
  object W2368: TTestWidget
    Count = 2368
  end
  object W2369: TTestWidget
    Count = 2369
  end
  object W2370: TTestWidget
    Count = 2370
  end
  object W2371: TTestWidget
    Count = 2371
  end
  object W2372: TTestWidget
    Count = 2372
  end
  object W2373: TTestWidget
    Count = 2373
  end
  object W2374: TTestWidget
    Count = 2374
  end
  object W2375: TTestWidget
    Count = 2375
  end
  object W2376: TTestWidget
    Count = 2376
  end
  object W2377: TTestWidget
    Count = 2377
  end
  object W2378: TTestWidget
    Count = 2378
  end
  object W2379: TTestWidget
    Count = 2379
  end
  object W2380: TTestWidget
    Count = 2380
  end
  object W2381: TTestWidget
    Count = 2381
  end
  object W2382: TTestWidget
    Count = 2382
  end
  object W2383: TTestWidget
    Count = 2383
  end
  object W2384: TTestWidget
    Count = 2384
  end
  object W2385: TTestWidget
    Count = 2385
  end
  object W2386: TTestWidget
    Count = 2386
  end
  object W2387: TTestWidget
    Count = 2387
  end
  object W2388: TTestWidget
    Count = 2388
  end
  object W2389: TTestWidget
    Count = 2389
  end
  object W2390: TTestWidget
    Count = 2390
  end
  object W2391: TTestWidget
    Count = 2391
  end
  object W2392: TTestWidget
    Count = 2392
  end
  object W2393: TTestWidget
    Count = 2393
  end
  object W2394: TTestWidget
    Count = 2394
  end
  object W2395: TTestWidget
    Count = 2395
  end
  object W2396: TTestWidget
    Count = 2396
  end
  object W2397: TTestWidget
    Count = 2397
  end
  object W2398: TTestWidget
    Count = 2398
  end
  object W2399: TTestWidget
    Count = 2399
  end
  object W2400: TTestWidget
    Count = 2400
  end
  object W2401: TTestWidget
    Count = 2401
  end
  object W2402: TTestWidget
    Count = 2402
  end
  object W2403: TTestWidget
    Count = 2403
  end
  object W2404: TTestWidget
    Count = 2404
  end
  object W2405: TTestWidget
    Count = 2405
  end
  object W2406: TTestWidget
    Count = 2406
  end
  object W2407: TTestWidget
    Count = 2407
  end
  object W2408: TTestWidget
    Count = 2408
  end
  object W2409: TTestWidget
    Count = 2409
  end
  object W2410: TTestWidget
    Count = 2410
  end
  object W2411: TTestWidget
    Count = 2411
  end
  object W2412: TTestWidget
    Count = 2412
  end
  object W2413: TTestWidget
    Count = 2413
  end
  object W2414: TTestWidget
    Count = 2414
  end
  object W2415: TTestWidget
    Count = 2415
  end
  object W2416: TTestWidget
    Count = 2416
  end
  object W2417: TTestWidget
    Count = 2417
  end
  object W2418: TTestWidget
    Count = 2418
  end
  object W2419: TTestWidget
    Count = 2419
  end
  object W2420: TTestWidget
    Count = 2420
  end
  object W2421: TTestWidget
    Count = 2421
  end
  object W2422: TTestWidget
    Count = 2422
  end
  object W2423: TTestWidget
    Count = 2423
  end
  object W2424: TTestWidget
    Count = 2424
  end
  object W2425: TTestWidget
    Count = 2425
  end
  object W2426: TTestWidget
    Count = 2426
  end
  object W2427: TTestWidget
    Count = 2427
  end
  object W2428: TTestWidget
    Count = 2428
  end
  object W2429: TTestWidget
    Count = 2429
  end
  object W2430: TTestWidget
    Count = 2430
  end
  object W2431: TTestWidget
    Count = 2431
  end
  object W2432: TTestWidget
    Count = 2432
  end
  object W2433: TTestWidget
    Count = 2433
  end
  object W2434: TTestWidget
    Count = 2434
  end
  object W2435: TTestWidget
    Count = 2435
  end
  object W2436: TTestWidget
    Count = 2436
  end
  object W2437: TTestWidget
    Count = 2437
  end
  object W2438: TTestWidget
    Count = 2438
  end
  object W2439: TTestWidget
    Count = 2439
  end
  object W2440: TTestWidget
    Count = 2440
  end
  object W2441: TTestWidget
    Count = 2441
  end
  object W2442: TTestWidget
    Count = 2442
  end
  object W2443: TTestWidget
    Count = 2443
  end
  object W2444: TTestWidget
    Count = 2444
  end
  object W2445: TTestWidget
    Count = 2445
  end
  object W2446: TTestWidget
    Count = 2446
  end
  object W2447: TTestWidget
    Count = 2447
  end
  object W2448: TTestWidget
    Count = 2448
  end
  object W2449: TTestWidget
    Count = 2449
  end
  object W2450: TTestWidget
    Count = 2450
  end
  object W2451: TTestWidget
    Count = 2451
  end
  object W2452: TTestWidget
    Count = 2452
  end
  object W2453: TTestWidget
    Count = 2453
  end
  object W2454: TTestWidget
    Count = 2454
  end
  object W2455: TTestWidget
    Count = 2455
  end
  object W2456: TTestWidget
    Count = 2456
  end
  object W2457: TTestWidget
    Count = 2457
  end
  object W2458: TTestWidget
    Count = 2458
  end
  object W2459: TTestWidget
    Count = 2459
  end
  object W2460: TTestWidget
    Count = 2460
  end
  object W2461: TTestWidget
    Count = 2461
  end
  object W2462: TTestWidget
    Count = 2462
  end
  object W2463: TTestWidget
    Count = 2463
  end
  object W2464: TTestWidget
    Count = 2464
  end
  object W2465: TTestWidget
    Count = 2465
  end
  object W2466: TTestWidget
    Count = 2466
  end
  object W2467: TTestWidget
    Count = 2467
  end
  object W2468: TTestWidget
    Count = 2468
  end
  object W2469: TTestWidget
    Count = 2469
  end
  object W2470: TTestWidget
    Count = 2470
  end
  object W2471: TTestWidget
    Count = 2471
  end
  object W2472: TTestWidget
    Count = 2472
  end
  object W2473: TTestWidget
    Count = 2473
  end
  object W2474: TTestWidget
    Count = 2474
  end
  object W2475: TTestWidget
    Count = 2475
  end
  object W2476: TTestWidget
    Count = 2476
  end
  object W2477: TTestWidget
    Count = 2477
  end
  object W2478: TTestWidget
    Count = 2478
  end
  object W2479: TTestWidget
    Count = 2479
  end
  object W2480: TTestWidget
    Count = 2480
  end
  object W2481: TTestWidget
    Count = 2481
  end
  object W2482: TTestWidget
    Count = 2482
  end
  object W2483: TTestWidget
    Count = 2483
  end
  object W2484: TTestWidget
    Count = 2484
  end
  object W2485: TTestWidget
    Count = 2485
  end
  object W2486: TTestWidget
    Count = 2486
  end
  object W2487: TTestWidget
    Count = 2487
  end
  object W2488: TTestWidget
    Count = 2488
  end
  object W2489: TTestWidget
    Count = 2489
  end
  object W2490: TTestWidget
    Count = 2490
  end
  object W2491: TTestWidget
    Count = 2491
  end
  object W2492: TTestWidget
    Count = 2492
  end
  object W2493: TTestWidget
    Count = 2493
  end
  object W2494: TTestWidget
    Count = 2494
  end
  object W2495: TTestWidget
    Count = 2495
  end
  object W2496: TTestWidget
    Count = 2496
  end
  object W2497: TTestWidget
    Count = 2497
  end
  object W2498: TTestWidget
    Count = 2498
  end
  object W2499: TTestWidget
    Count = 2499
  end
  object W2500: TTestWidget
    Count = 2500
  end
  object W2501: TTestWidget
    Count = 2501
  end
  object W2502: TTestWidget
    Count = 2502
  end
  object W2503: TTestWidget
    Count = 2503
  end
  object W2504: TTestWidget
    Count = 2504
  end
  object W2505: TTestWidget
    Count = 2505
  end
  object W2506: TTestWidget
    Count = 2506
  end
  object W2507: TTestWidget
    Count = 2507
  end
  object W2508: TTestWidget
    Count = 2508
  end
  object W2509: TTestWidget
    Count = 2509
  end
  object W2510: TTestWidget
    Count = 2510
  end
  object W2511: TTestWidget
    Count = 2511
  end
  object W2512: TTestWidget
    Count = 2512
  end
  object W2513: TTestWidget
    Count = 2513
  end
  object W2514: TTestWidget
    Count = 2514
  end
  object W2515: TTestWidget
    Count = 2515
  end
  object W2516: TTestWidget
    Count = 2516
  end
  object W2517: TTestWidget
    Count = 2517
  end
  object W2518: TTestWidget
    Count = 2518
  end
  object W2519: TTestWidget
    Count = 2519
  end
  object W2520: TTestWidget
    Count = 2520
  end
  object W2521: TTestWidget
    Count = 2521
  end
  object W2522: TTestWidget
    Count = 2522
  end
  object W2523: TTestWidget
    Count = 2523
  end
  object W2524: TTestWidget
    Count = 2524
  end
  object W2525: TTestWidget
    Count = 2525
  end
  object W2526: TTestWidget
    Count = 2526
  end
  object W2527: TTestWidget
    Count = 2527
  end
  object W2528: TTestWidget
    Count = 2528
  end
  object W2529: TTestWidget
    Count = 2529
  end
  object W2530: TTestWidget
    Count = 2530
  end
  object W2531: TTestWidget
    Count = 2531
  end
  object W2532: TTestWidget
    Count = 2532
  end
  object W2533: TTestWidget
    Count = 2533
  end
  object W2534: TTestWidget
    Count = 2534
  end
  object W2535: TTestWidget
    Count = 2535
  end
  object W2536: TTestWidget
    Count = 2536
  end
  object W2537: TTestWidget
    Count = 2537
  end
  object W2538: TTestWidget
    Count = 2538
  end
  object W2539: TTestWidget
    Count = 2539
  end
  object W2540: TTestWidget
    Count = 2540
  end
  object W2541: TTestWidget
    Count = 2541
  end
  object W2542: TTestWidget
    Count = 2542
  end
  object W2543: TTestWidget
    Count = 2543
  end
  object W2544: TTestWidget
    Count = 2544
  end
  object W2545: TTestWidget
    Count = 2545
  end
  object W2546: TTestWidget
    Count = 2546
  end
  object W2547: TTestWidget
    Count = 2547
  end
  object W2548: TTestWidget
    Count = 2548
  end
  object W2549: TTestWidget
    Count = 2549
  end
  object W2550: TTestWidget
    Count = 2550
  end
  object W2551: TTestWidget
    Count = 2551
  end
  object W2552: TTestWidget
    Count = 2552
  end
  object W2553: TTestWidget
    Count = 2553
  end
  object W2554: TTestWidget
    Count = 2554
  end
  object W2555: TTestWidget
    Count = 2555
  end
  object W2556: TTestWidget
    Count = 2556
  end
  object W2557: TTestWidget
    Count = 2557
  end
  object W2558: TTestWidget
    Count = 2558
  end
  object W2559: TTestWidget
    Count = 2559
  end
  object W2560: TTestWidget
    Count = 2560
  end
  object W2561: TTestWidget
    Count = 2561
  end
  object W2562: TTestWidget
    Count = 2562
  end
  object W2563: TTestWidget
    Count = 2563
  end
  object W2564: TTestWidget
    Count = 2564
  end
  object W2565: TTestWidget
    Count = 2565
  end
  object W2566: TTestWidget
    Count = 2566
  end
  object W2567: TTestWidget
    Count = 2567
  end
  object W2568: TTestWidget
    Count = 2568
  end
  object W2569: TTestWidget
    Count = 2569
  end
  object W2570: TTestWidget
    Count = 2570
  end
  object W2571: TTestWidget
    Count = 2571
  end
  object W2572: TTestWidget
    Count = 2572
  end
  object W2573: TTestWidget
    Count = 2573
  end
  object W2574: TTestWidget
    Count = 2574
  end
  object W2575: TTestWidget
    Count = 2575
  end
  object W2576: TTestWidget
    Count = 2576
  end
  object W2577: TTestWidget
    Count = 2577
  end
  object W2578: TTestWidget
    Count = 2578
  end
  object W2579: TTestWidget
    Count = 2579
  end
  object W2580: TTestWidget
    Count = 2580
  end
  object W2581: TTestWidget
    Count = 2581
  end
  object W2582: TTestWidget
    Count = 2582
  end
  object W2583: TTestWidget
    Count = 2583
  end
  object W2584: TTestWidget
    Count = 2584
  end
  object W2585: TTestWidget
    Count = 2585
  end
  object W2586: TTestWidget
    Count = 2586
  end
  object W2587: TTestWidget
    Count = 2587
  end
  object W2588: TTestWidget
    Count = 2588
  end
  object W2589: TTestWidget
    Count = 2589
  end
  object W2590: TTestWidget
    Count = 2590
  end
  object W2591: TTestWidget
    Count = 2591
  end
  object W2592: TTestWidget
    Count = 2592
  end
  object W2593: TTestWidget
    Count = 2593
  end
  object W2594: TTestWidget
    Count = 2594
  end
  object W2595: TTestWidget
    Count = 2595
  end
  object W2596: TTestWidget
    Count = 2596
  end
  object W2597: TTestWidget
    Count = 2597
  end
  object W2598: TTestWidget
    Count = 2598
  end
  object W2599: TTestWidget
    Count = 2599
  end
  object W2600: TTestWidget
    Count = 2600
  end
  object W2601: TTestWidget
    Count = 2601
  end
  object W2602: TTestWidget
    Count = 2602
  end
  object W2603: TTestWidget
    Count = 2603
  end
  object W2604: TTestWidget
    Count = 2604
  end
  object W2605: TTestWidget
    Count = 2605
  end
  object W2606: TTestWidget
    Count = 2606
  end
  object W2607: TTestWidget
    Count = 2607
  end
  object W2608: TTestWidget
    Count = 2608
  end
  object W2609: TTestWidget
    Count = 2609
  end
  object W2610: TTestWidget
    Count = 2610
  end
  object W2611: TTestWidget
    Count = 2611
  end
  object W2612: TTestWidget
    Count = 2612
  end
  object W2613: TTestWidget
    Count = 2613
  end
  object W2614: TTestWidget
    Count = 2614
  end
  object W2615: TTestWidget
    Count = 2615
  end
  object W2616: TTestWidget
    Count = 2616
  end
  object W2617: TTestWidget
    Count = 2617
  end
  object W2618: TTestWidget
    Count = 2618
  end
  object W2619: TTestWidget
    Count = 2619
  end
  object W2620: TTestWidget
    Count = 2620
  end
  object W2621: TTestWidget
    Count = 2621
  end
  object W2622: TTestWidget
    Count = 2622
  end
  object W2623: TTestWidget
    Count = 2623
  end
  object W2624: TTestWidget
    Count = 2624
  end
  object W2625: TTestWidget
    Count = 2625
  end
  object W2626: TTestWidget
    Count = 2626
  end
  object W2627: TTestWidget
    Count = 2627
  end
  object W2628: TTestWidget
    Count = 2628
  end
  object W2629: TTestWidget
    Count = 2629
  end
  object W2630: TTestWidget
    Count = 2630
  end
  object W2631: TTestWidget
    Count = 2631
  end
  object W2632: TTestWidget
    Count = 2632
  end
  object W2633: TTestWidget
    Count = 2633
  end
  object W2634: TTestWidget
    Count = 2634
  end
  object W2635: TTestWidget
    Count = 2635
  end
  object W2636: TTestWidget
    Count = 2636
  end
  object W2637: TTestWidget
    Count = 2637
  end
  object W2638: TTestWidget
    Count = 2638
  end
  object W2639: TTestWidget
    Count = 2639
  end
  object W2640: TTestWidget
    Count = 2640
  end
  object W2641: TTestWidget
    Count = 2641
  end
  object W2642: TTestWidget
    Count = 2642
  end
  object W2643: TTestWidget
    Count = 2643
  end
  object W2644: TTestWidget
    Count = 2644
  end
  object W2645: TTestWidget
    Count = 2645
  end
  object W2646: TTestWidget
    Count = 2646
  end
  object W2647: TTestWidget
    Count = 2647
  end
  object W2648: TTestWidget
    Count = 2648
  end
  object W2649: TTestWidget
    Count = 2649
  end
  object W2650: TTestWidget
    Count = 2650
  end
  object W2651: TTestWidget
    Count = 2651
  end
  object W2652: TTestWidget
    Count = 2652
  end
  object W2653: TTestWidget
    Count = 2653
  end
  object W2654: TTestWidget
    Count = 2654
  end
  object W2655: TTestWidget
    Count = 2655
  end
  object W2656: TTestWidget
    Count = 2656
  end
  object W2657: TTestWidget
    Count = 2657
  end
  object W2658: TTestWidget
    Count = 2658
  end
  object W2659: TTestWidget
    Count = 2659
  end
  object W2660: TTestWidget
    Count = 2660
  end
  object W2661: TTestWidget
    Count = 2661
  end
  object W2662: TTestWidget
    Count = 2662
  end
  object W2663: TTestWidget
    Count = 2663
  end
  object W2664: TTestWidget
    Count = 2664
  end
  object W2665: TTestWidget
    Count = 2665
  end
  object W2666: TTestWidget
    Count = 2666
  end
  object W2667: TTestWidget
    Count = 2667
  end
  object W2668: TTestWidget
    Count = 2668
  end
  object W2669: TTestWidget
    Count = 2669
  end
  object W2670: TTestWidget
    Count = 2670
  end
  object W2671: TTestWidget
    Count = 2671
  end
  object W2672: TTestWidget
    Count = 2672
  end
  object W2673: TTestWidget
    Count = 2673
  end
  object W2674: TTestWidget
    Count = 2674
  end
  object W2675: TTestWidget
    Count = 2675
  end
  object W2676: TTestWidget
    Count = 2676
  end
  object W2677: TTestWidget
    Count = 2677
  end
  object W2678: TTestWidget
    Count = 2678
  end
  object W2679: TTestWidget
    Count = 2679
  end
  object W2680: TTestWidget
    Count = 2680
  end
  object W2681: TTestWidget
    Count = 2681
  end
  object W2682: TTestWidget
    Count = 2682
  end
  object W2683: TTestWidget
    Count = 2683
  end
  object W2684: TTestWidget
    Count = 2684
  end
  object W2685: TTestWidget
    Count = 2685
  end
  object W2686: TTestWidget
    Count = 2686
  end
  object W2687: TTestWidget
    Count = 2687
  end
  object W2688: TTestWidget
    Count = 2688
  end
  object W2689: TTestWidget
    Count = 2689
  end
  object W2690: TTestWidget
    Count = 2690
  end
  object W2691: TTestWidget
    Count = 2691
  end
  object W2692: TTestWidget
    Count = 2692
  end
  object W2693: TTestWidget
    Count = 2693
  end
  object W2694: TTestWidget
    Count = 2694
  end
  object W2695: TTestWidget
    Count = 2695
  end
  object W2696: TTestWidget
    Count = 2696
  end
  object W2697: TTestWidget
    Count = 2697
  end
  object W2698: TTestWidget
    Count = 2698
  end
  object W2699: TTestWidget
    Count = 2699
  end
  object W2700: TTestWidget
    Count = 2700
  end
  object W2701: TTestWidget
    Count = 2701
  end
  object W2702: TTestWidget
    Count = 2702
  end
  object W2703: TTestWidget
    Count = 2703
  end
  object W2704: TTestWidget
    Count = 2704
  end
  object W2705: TTestWidget
    Count = 2705
  end
  object W2706: TTestWidget
    Count = 2706
  end
  object W2707: TTestWidget
    Count = 2707
  end
  object W2708: TTestWidget
    Count = 2708
  end
  object W2709: TTestWidget
    Count = 2709
  end
  object W2710: TTestWidget
    Count = 2710
  end
  object W2711: TTestWidget
    Count = 2711
  end
  object W2712: TTestWidget
    Count = 2712
  end
  object W2713: TTestWidget
    Count = 2713
  end
  object W2714: TTestWidget
    Count = 2714
  end
  object W2715: TTestWidget
    Count = 2715
  end
  object W2716: TTestWidget
    Count = 2716
  end
  object W2717: TTestWidget
    Count = 2717
  end
  object W2718: TTestWidget
    Count = 2718
  end
  object W2719: TTestWidget
    Count = 2719
  end
  object W2720: TTestWidget
    Count = 2720
  end
  object W2721: TTestWidget
    Count = 2721
  end
  object W2722: TTestWidget
    Count = 2722
  end
  object W2723: TTestWidget
    Count = 2723
  end
  object W2724: TTestWidget
    Count = 2724
  end
  object W2725: TTestWidget
    Count = 2725
  end
  object W2726: TTestWidget
    Count = 2726
  end
  object W2727: TTestWidget
    Count = 2727
  end
  object W2728: TTestWidget
    Count = 2728
  end
  object W2729: TTestWidget
    Count = 2729
  end
  object W2730: TTestWidget
    Count = 2730
  end
  object W2731: TTestWidget
    Count = 2731
  end
  object W2732: TTestWidget
    Count = 2732
  end
  object W2733: TTestWidget
    Count = 2733
  end
  object W2734: TTestWidget
    Count = 2734
  end
  object W2735: TTestWidget
    Count = 2735
  end
  object W2736: TTestWidget
    Count = 2736
  end
  object W2737: TTestWidget
    Count = 2737
  end
  object W2738: TTestWidget
    Count = 2738
  end
  object W2739: TTestWidget
    Count = 2739
  end
  object W2740: TTestWidget
    Count = 2740
  end
  object W2741: TTestWidget
    Count = 2741
  end
  object W2742: TTestWidget
    Count = 2742
  end
  object W2743: TTestWidget
    Count = 2743
  end
  object W2744: TTestWidget
    Count = 2744
  end
  object W2745: TTestWidget
    Count = 2745
  end
  object W2746: TTestWidget
    Count = 2746
  end
  object W2747: TTestWidget
    Count = 2747
  end
  object W2748: TTestWidget
    Count = 2748
  end
  object W2749: TTestWidget
    Count = 2749
  end
  object W2750: TTestWidget
    Count = 2750
  end
  object W2751: TTestWidget
    Count = 2751
  end
  object W2752: TTestWidget
    Count = 2752
  end
  object W2753: TTestWidget
    Count = 2753
  end
  object W2754: TTestWidget
    Count = 2754
  end
  object W2755: TTestWidget
    Count = 2755
  end
  object W2756: TTestWidget
    Count = 2756
  end
  object W2757: TTestWidget
    Count = 2757
  end
  object W2758: TTestWidget
    Count = 2758
  end
  object W2759: TTestWidget
    Count = 2759
  end
  object W2760: TTestWidget
    Count = 2760
  end
  object W2761: TTestWidget
    Count = 2761
  end
  object W2762: TTestWidget
    Count = 2762
  end
  object W2763: TTestWidget
    Count = 2763
  end
  object W2764: TTestWidget
    Count = 2764
  end
  object W2765: TTestWidget
    Count = 2765
  end
  object W2766: TTestWidget
    Count = 2766
  end
  object W2767: TTestWidget
    Count = 2767
  end
  object W2768: TTestWidget
    Count = 2768
  end
  object W2769: TTestWidget
    Count = 2769
  end
  object W2770: TTestWidget
    Count = 2770
  end
  object W2771: TTestWidget
    Count = 2771
  end
  object W2772: TTestWidget
    Count = 2772
  end
  object W2773: TTestWidget
    Count = 2773
  end
  object W2774: TTestWidget
    Count = 2774
  end
  object W2775: TTestWidget
    Count = 2775
  end
  object W2776: TTestWidget
    Count = 2776
  end
  object W2777: TTestWidget
    Count = 2777
  end
  object W2778: TTestWidget
    Count = 2778
  end
  object W2779: TTestWidget
    Count = 2779
  end
  object W2780: TTestWidget
    Count = 2780
  end
  object W2781: TTestWidget
    Count = 2781
  end
  object W2782: TTestWidget
    Count = 2782
  end
  object W2783: TTestWidget
    Count = 2783
  end
  object W2784: TTestWidget
    Count = 2784
  end
  object W2785: TTestWidget
    Count = 2785
  end
  object W2786: TTestWidget
    Count = 2786
  end
  object W2787: TTestWidget
    Count = 2787
  end
  object W2788: TTestWidget
    Count = 2788
  end
  object W2789: TTestWidget
    Count = 2789
  end
  object W2790: TTestWidget
    Count = 2790
  end
  object W2791: TTestWidget
    Count = 2791
  end
  object W2792: TTestWidget
    Count = 2792
  end
  object W2793: TTestWidget
    Count = 2793
  end
  object W2794: TTestWidget
    Count = 2794
  end
  object W2795: TTestWidget
    Count = 2795
  end
  object W2796: TTestWidget
    Count = 2796
  end
  object W2797: TTestWidget
    Count = 2797
  end
  object W2798: TTestWidget
    Count = 2798
  end
  object W2799: TTestWidget
    Count = 2799
  end
  object W2800: TTestWidget
    Count = 2800
  end
  object W2801: TTestWidget
    Count = 2801
  end
  object W2802: TTestWidget
    Count = 2802
  end
  object W2803: TTestWidget
    Count = 2803
  end
  object W2804: TTestWidget
    Count = 2804
  end
  object W2805: TTestWidget
    Count = 2805
  end
  object W2806: TTestWidget
    Count = 2806
  end
  object W2807: TTestWidget
    Count = 2807
  end
  object W2808: TTestWidget
    Count = 2808
  end
  object W2809: TTestWidget
    Count = 2809
  end
  object W2810: TTestWidget
    Count = 2810
  end
  object W2811: TTestWidget
    Count = 2811
  end
  object W2812: TTestWidget
    Count = 2812
  end
  object W2813: TTestWidget
    Count = 2813
  end
  object W2814: TTestWidget
    Count = 2814
  end
  object W2815: TTestWidget
    Count = 2815
  end
  object W2816: TTestWidget
    Count = 2816
  end
  object W2817: TTestWidget
    Count = 2817
  end
  object W2818: TTestWidget
    Count = 2818
  end
  object W2819: TTestWidget
    Count = 2819
  end
  object W2820: TTestWidget
    Count = 2820
  end
  object W2821: TTestWidget
    Count = 2821
  end
  object W2822: TTestWidget
    Count = 2822
  end
  object W2823: TTestWidget
    Count = 2823
  end
  object W2824: TTestWidget
    Count = 2824
  end
  object W2825: TTestWidget
    Count = 2825
  end
  object W2826: TTestWidget
    Count = 2826
  end
  object W2827: TTestWidget
    Count = 2827
  end
  object W2828: TTestWidget
    Count = 2828
  end
  object W2829: TTestWidget
    Count = 2829
  end
  object W2830: TTestWidget
    Count = 2830
  end
  object W2831: TTestWidget
    Count = 2831
  end
  object W2832: TTestWidget
    Count = 2832
  end
  object W2833: TTestWidget
    Count = 2833
  end
  object W2834: TTestWidget
    Count = 2834
  end
  object W2835: TTestWidget
    Count = 2835
  end
  object W2836: TTestWidget
    Count = 2836
  end
  object W2837: TTestWidget
    Count = 2837
  end
  object W2838: TTestWidget
    Count = 2838
  end
  object W2839: TTestWidget
    Count = 2839
  end
  object W2840: TTestWidget
    Count = 2840
  end
  object W2841: TTestWidget
    Count = 2841
  end
  object W2842: TTestWidget
    Count = 2842
  end
  object W2843: TTestWidget
    Count = 2843
  end
  object W2844: TTestWidget
    Count = 2844
  end
  object W2845: TTestWidget
    Count = 2845
  end
  object W2846: TTestWidget
    Count = 2846
  end
  object W2847: TTestWidget
    Count = 2847
  end
  object W2848: TTestWidget
    Count = 2848
  end
  object W2849: TTestWidget
    Count = 2849
  end
  object W2850: TTestWidget
    Count = 2850
  end
  object W2851: TTestWidget
    Count = 2851
  end
  object W2852: TTestWidget
    Count = 2852
  end
  object W2853: TTestWidget
    Count = 2853
  end
  object W2854: TTestWidget
    Count = 2854
  end
  object W2855: TTestWidget
    Count = 2855
  end
  object W2856: TTestWidget
    Count = 2856
  end
  object W2857: TTestWidget
    Count = 2857
  end
  object W2858: TTestWidget
    Count = 2858
  end
  object W2859: TTestWidget
    Count = 2859
  end
  object W2860: TTestWidget
    Count = 2860
  end
  object W2861: TTestWidget
    Count = 2861
  end
  object W2862: TTestWidget
    Count = 2862
  end
  object W2863: TTestWidget
    Count = 2863
  end
  object W2864: TTestWidget
    Count = 2864
  end
  object W2865: TTestWidget
    Count = 2865
  end
  object W2866: TTestWidget
    Count = 2866
  end
  object W2867: TTestWidget
    Count = 2867
  end
  object W2868: TTestWidget
    Count = 2868
  end
  object W2869: TTestWidget
    Count = 2869
  end
  object W2870: TTestWidget
    Count = 2870
  end
  object W2871: TTestWidget
    Count = 2871
  end
  object W2872: TTestWidget
    Count = 2872
  end
  object W2873: TTestWidget
    Count = 2873
  end
  object W2874: TTestWidget
    Count = 2874
  end
  object W2875: TTestWidget
    Count = 2875
  end
  object W2876: TTestWidget
    Count = 2876
  end
  object W2877: TTestWidget
    Count = 2877
  end
  object W2878: TTestWidget
    Count = 2878
  end
  object W2879: TTestWidget
    Count = 2879
  end
  object W2880: TTestWidget
    Count = 2880
  end
  object W2881: TTestWidget
    Count = 2881
  end
  object W2882: TTestWidget
    Count = 2882
  end
  object W2883: TTestWidget
    Count = 2883
  end
  object W2884: TTestWidget
    Count = 2884
  end
  object W2885: TTestWidget
    Count = 2885
  end
  object W2886: TTestWidget
    Count = 2886
  end
  object W2887: TTestWidget
    Count = 2887
  end
  object W2888: TTestWidget
    Count = 2888
  end
  object W2889: TTestWidget
    Count = 2889
  end
  object W2890: TTestWidget
    Count = 2890
  end
  object W2891: TTestWidget
    Count = 2891
  end
  object W2892: TTestWidget
    Count = 2892
  end
  object W2893: TTestWidget
    Count = 2893
  end
  object W2894: TTestWidget
    Count = 2894
  end
  object W2895: TTestWidget
    Count = 2895
  end
  object W2896: TTestWidget
    Count = 2896
  end
  object W2897: TTestWidget
    Count = 2897
  end
  object W2898: TTestWidget
    Count = 2898
  end
  object W2899: TTestWidget
    Count = 2899
  end
  object W2900: TTestWidget
    Count = 2900
  end
  object W2901: TTestWidget
    Count = 2901
  end
  object W2902: TTestWidget
    Count = 2902
  end
  object W2903: TTestWidget
    Count = 2903
  end
  object W2904: TTestWidget
    Count = 2904
  end
  object W2905: TTestWidget
    Count = 2905
  end
  object W2906: TTestWidget
    Count = 2906
  end
  object W2907: TTestWidget
    Count = 2907
  end
  object W2908: TTestWidget
    Count = 2908
  end
  object W2909: TTestWidget
    Count = 2909
  end
  object W2910: TTestWidget
    Count = 2910
  end
  object W2911: TTestWidget
    Count = 2911
  end
  object W2912: TTestWidget
    Count = 2912
  end
  object W2913: TTestWidget
    Count = 2913
  end
  object W2914: TTestWidget
    Count = 2914
  end
  object W2915: TTestWidget
    Count = 2915
  end
  object W2916: TTestWidget
    Count = 2916
  end
  object W2917: TTestWidget
    Count = 2917
  end
  object W2918: TTestWidget
    Count = 2918
  end
  object W2919: TTestWidget
    Count = 2919
  end
  object W2920: TTestWidget
    Count = 2920
  end
  object W2921: TTestWidget
    Count = 2921
  end
  object W2922: TTestWidget
    Count = 2922
  end
  object W2923: TTestWidget
    Count = 2923
  end
  object W2924: TTestWidget
    Count = 2924
  end
  object W2925: TTestWidget
    Count = 2925
  end
  object W2926: TTestWidget
    Count = 2926
  end
  object W2927: TTestWidget
    Count = 2927
  end
  object W2928: TTestWidget
    Count = 2928
  end
  object W2929: TTestWidget
    Count = 2929
  end
  object W2930: TTestWidget
    Count = 2930
  end
  object W2931: TTestWidget
    Count = 2931
  end
  object W2932: TTestWidget
    Count = 2932
  end
  object W2933: TTestWidget
    Count = 2933
  end
  object W2934: TTestWidget
    Count = 2934
  end
  object W2935: TTestWidget
    Count = 2935
  end
  object W2936: TTestWidget
    Count = 2936
  end
  object W2937: TTestWidget
    Count = 2937
  end
  object W2938: TTestWidget
    Count = 2938
  end
  object W2939: TTestWidget
    Count = 2939
  end
  object W2940: TTestWidget
    Count = 2940
  end
  object W2941: TTestWidget
    Count = 2941
  end
  object W2942: TTestWidget
    Count = 2942
  end
  object W2943: TTestWidget
    Count = 2943
  end
  object W2944: TTestWidget
    Count = 2944
  end
  object W2945: TTestWidget
    Count = 2945
  end
  object W2946: TTestWidget
    Count = 2946
  end
  object W2947: TTestWidget
    Count = 2947
  end
  object W2948: TTestWidget
    Count = 2948
  end
  object W2949: TTestWidget
    Count = 2949
  end
  object W2950: TTestWidget
    Count = 2950
  end
  object W2951: TTestWidget
    Count = 2951
  end
  object W2952: TTestWidget
    Count = 2952
  end
  object W2953: TTestWidget
    Count = 2953
  end
  object W2954: TTestWidget
    Count = 2954
  end
  object W2955: TTestWidget
    Count = 2955
  end
  object W2956: TTestWidget
    Count = 2956
  end
  object W2957: TTestWidget
    Count = 2957
  end
  object W2958: TTestWidget
    Count = 2958
  end
  object W2959: TTestWidget
    Count = 2959
  end
  object W2960: TTestWidget
    Count = 2960
  end
  object W2961: TTestWidget
    Count = 2961
  end
  object W2962: TTestWidget
    Count = 2962
  end
  object W2963: TTestWidget
    Count = 2963
  end
  object W2964: TTestWidget
    Count = 2964
  end
  object W2965: TTestWidget
    Count = 2965
  end
  object W2966: TTestWidget
    Count = 2966
  end
  object W2967: TTestWidget
    Count = 2967
  end
  object W2968: TTestWidget
    Count = 2968
  end
  object W2969: TTestWidget
    Count = 2969
  end
  object W2970: TTestWidget
    Count = 2970
  end
  object W2971: TTestWidget
    Count = 2971
  end
  object W2972: TTestWidget
    Count = 2972
  end
  object W2973: TTestWidget
    Count = 2973
  end
  object W2974: TTestWidget
    Count = 2974
  end
  object W2975: TTestWidget
    Count = 2975
  end
  object W2976: TTestWidget
    Count = 2976
  end
  object W2977: TTestWidget
    Count = 2977
  end
  object W2978: TTestWidget
    Count = 2978
  end
  object W2979: TTestWidget
    Count = 2979
  end
  object W2980: TTestWidget
    Count = 2980
  end
  object W2981: TTestWidget
    Count = 2981
  end
  object W2982: TTestWidget
    Count = 2982
  end
  object W2983: TTestWidget
    Count = 2983
  end
  object W2984: TTestWidget
    Count = 2984
  end
  object W2985: TTestWidget
    Count = 2985
  end
  object W2986: TTestWidget
    Count = 2986
  end
  object W2987: TTestWidget
    Count = 2987
  end
  object W2988: TTestWidget
    Count = 2988
  end
  object W2989: TTestWidget
    Count = 2989
  end
  object W2990: TTestWidget
    Count = 2990
  end
  object W2991: TTestWidget
    Count = 2991
  end
  object W2992: TTestWidget
    Count = 2992
  end
  object W2993: TTestWidget
    Count = 2993
  end
  object W2994: TTestWidget
    Count = 2994
  end
  object W2995: TTestWidget
    Count = 2995
  end
  object W2996: TTestWidget
    Count = 2996
  end
  object W2997: TTestWidget
    Count = 2997
  end
  object W2998: TTestWidget
    Count = 2998
  end
  object W2999: TTestWidget
    Count = 2999
  end
end
